/*
 * Shows one speech window from opening to closing and returns when the player has moved on.
 * NewTextWindow stores the speaker and text, and Open, Type, WaitForPlayer and Close then run in
 * that order, drawing the scenery as they go. The voice count carries on from window to window, so
 * clips depend on the order of play.
 */
#include "src/story/opening/intro_window.h"

#include <algorithm>

#include "src/core.h"
#include "src/text/utf8.h"

namespace {

constexpr int kFirstVoice = 101;
constexpr int kFramesBeforeOpening = 3;
constexpr int kBreathFrames = 4;

}  // namespace

void IntroWindow::NewTextWindow(int text, IntroSpeaker speaker, SpeechFrame::Side side) {
    speaker_ = speaker;
    window_.SetSide(side);
    textAt_ = SpeechFrame::TextOrigin();
    rubi_.SetRubi(ReadText<sizeof(text_)>("/itext/t_%i.txt", text), text_);

    Open();
    Type();
    WaitForPlayer();
    Close();
}

void IntroWindow::Open() {
    Speak();
    RunFrames(kFramesBeforeOpening, [this] { scenery_.DrawAll(); });
    FadeWindowIn([this](int alpha) { DrawAll(alpha); });
    video.WaitVSync();
    PlayVoice();
    video.WaitVSync();
}

void IntroWindow::Type() {
    // The index counts bytes, so a UTF-8 character of three bytes takes three passes, or six
    // frames.
    for (int index = 0; index < GetStrLength(text_);) {
        TypeByte(index);
        if (TappedOrA()) {
            // The index is not raised here, so the next pass looks at the "@" itself and a tap
            // cannot jump over a pause.
            index = HurryToCode(index);
            continue;
        }
        if (text_.view().substr(index).starts_with("@p")) Pause();
        ++index;
    }
}

// Takes two frames.
void IntroWindow::TypeByte(int index) {
    Speak();
    // Speak has just set the mouth moving; this stills it if the voice is over, so the order
    // matters.
    HushAfterVoice();
    RunFrame([&] {
        DrawAll();
        DrawText(index, index + 1);
    });
    video.WaitVSync();
    ++FrameClock;
}

// Shows everything up to the next "@" or the end of the text, and answers where that is.
int IntroWindow::HurryToCode(int index) {
    const std::string_view text = text_;
    // Without a further "@", find gives npos and min turns it into the text's size. In
    // "Hello@pBye", a tap at 1 draws bytes 2 to 4 and answers 5.
    const int code = static_cast<int>(std::min(text.find('@', index), text.size()));
    DrawText(index + 1, code);
    RunFrame([this] { DrawAll(); });
    return code;
}

void IntroWindow::Pause() {
    WaitForPlayer();
    Speak();
    video.WaitVSync(kBreathFrames);
    PlayVoice();
    video.WaitVSync();
}

void IntroWindow::WaitForPlayer() {
    cursor_.Wait(SpeechFrame::CursorPlace(), [this] {
        HushAfterVoice();
        DrawAll();
    });
}

void IntroWindow::Close() {
    scenery_.SetTamoDovricNoTalk();
    // The text goes before the window fades, as DrawAll does not write it and it would be left
    // standing alone.
    font.ClearFontScreenMain();
    FadeWindowOut([this](int alpha) { DrawAll(alpha); });
    RunFrame([this] { scenery_.DrawAll(); });
    video.WaitVSync(kBreathFrames);
}

void IntroWindow::Speak() {
    scenery_.SetTamoDovricAnimation(speaker_);
    sound.textSoundId = speaker_ == IntroSpeaker::Tamo ? kSoundTextHigh : kSoundTextMiddle;
}

void IntroWindow::HushAfterVoice() {
    if (!sound.PlayingVoice()) scenery_.SetTamoDovricNoTalk();
}

// Called on opening and after each pause, and each call moves on to the next clip.
void IntroWindow::PlayVoice() { sound.PlayVoice(Format("SP_V_OP_%i", kFirstVoice + voiceIndex++)); }

void IntroWindow::DrawText(int from, int to) {
    font.String2(text_, {.at = textAt_, .shown = from, .count = to, .rubi = &rubi_});
}

void IntroWindow::DrawAll(int alpha) {
    scenery_.DrawAll();
    window_.Draw(speaker_ == IntroSpeaker::Tamo ? &tamoPlate_ : &dovricPlate_, alpha);
}
