#include "src/story/opening/intro_window.h"

#include <algorithm>

#include "src/core.h"

namespace {

// Heights count from the lower edge of the screen.
constexpr Point2D kWindowAt = {69, -180};
constexpr Point2D kPlateAt = {79, -190};
constexpr Point2D kTextAt = {99, -132};
constexpr Point2D kCursorAt = {654, -45};

constexpr int kFirstVoice = 101;
constexpr int kFramesBeforeOpening = 3;
constexpr int kBreathFrames = 4;
constexpr int kFadeStep = 2;
constexpr int kFirstCursorAlpha = 2;

Point2D FromLowerEdge(Point2D at) { return {at.x, GetUnderScreen(kMainScreen) + at.y}; }

}  // namespace

IntroWindow::IntroWindow(IntroScenery& scenery)
    : scenery_(scenery), cursor_("cursor_wait.spr", FromLowerEdge(kCursorAt), "touch") {}

void IntroWindow::NewTextWindow(int text, IntroSpeaker speaker, Side side) {
    speaker_ = speaker;
    window_.Select(static_cast<int>(side));
    textAt_ = FromLowerEdge(kTextAt);
    rubi_.SetRubi(ReadText<sizeof(text_)>("/itext/t_%i.txt", text), text_);

    Open();
    Type();
    WaitForPlayer();
    Close();
}

void IntroWindow::Open() {
    Speak();
    RunFrames(kFramesBeforeOpening, [this] { scenery_.DrawAll(); });
    for (int alpha = 1; alpha < kOpaque; alpha += kFadeStep) RunFrame([&] { DrawAll(alpha); });
    video.WaitVSync();
    PlayVoice();
    video.WaitVSync();
}

// A byte to every two frames. A tap hurries on to the next code.
void IntroWindow::Type() {
    const std::string_view text = text_;
    const int length = static_cast<int>(text.size());
    for (int index = 0; index < length; ++index) {
        Speak();
        HushAfterVoice();
        RunFrame([&] {
            DrawAll();
            DrawText(index, index + 1);
        });
        video.WaitVSync();
        ++FrameClock;

        if (TappedOrA()) {
            const int code = static_cast<int>(std::min(text.find('@', index), text.size()));
            DrawText(index + 1, code);
            RunFrame([this] { DrawAll(); });
            index = code;
        }
        if (text.substr(index).starts_with("@p")) Pause();
    }
}

void IntroWindow::Pause() {
    WaitForPlayer();
    Speak();
    video.WaitVSync(kBreathFrames);
    PlayVoice();
    video.WaitVSync();
}

void IntroWindow::WaitForPlayer() {
    int cursorAlpha = kFirstCursorAlpha;
    RunFramesUntil(TappedOrA, [&] {
        HushAfterVoice();
        DrawAll();
        cursor_.Play(cursorAlpha);
        cursorAlpha = std::min(cursorAlpha + 1, kOpaque);
    });
}

void IntroWindow::Close() {
    scenery_.SetTamoDovricNoTalk();
    font.ClearFontScreenMain();
    for (int alpha = kOpaque; alpha > 1; alpha -= kFadeStep) RunFrame([&] { DrawAll(alpha); });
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

void IntroWindow::PlayVoice() { sound.PlayVoice(Format("SP_V_OP_%i", kFirstVoice + voiceIndex++)); }

void IntroWindow::DrawText(int from, int to) {
    font.String2(text_, {.at = textAt_, .shown = from, .count = to, .rubi = &rubi_});
}

void IntroWindow::DrawAll(int alpha) {
    scenery_.DrawAll();
    window_.position = FromLowerEdge(kWindowAt);
    window_.Play(alpha);
    (speaker_ == IntroSpeaker::Tamo ? tamoPlate_ : dovricPlate_).PlayAt(FromLowerEdge(kPlateAt), alpha);
}
