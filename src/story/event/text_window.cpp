/*
 * Prints an event's text unit by unit, where a unit is a character or a code that starts with #, @
 * or &. Show opens the window, Do feeds PrintUnit until rest_ is empty, and a last pause comes
 * before the window closes. Normally a unit opens a frame with BeginFrame and ends it with
 * VSyncProcess; once skip_ is set, units print without frames until a pause clears it. rest_
 * shrinks as bytes are taken, and its size also tells where the current word ends.
 */
#include "src/story/event/text_window.h"

#include <algorithm>
#include <cstdlib>

#include "platform/saturate.h"
#include "src/core.h"
#include "src/text/utf8.h"

namespace {

constexpr int kLineWidth = 590;
constexpr int kLinePitch = 45;

constexpr int kSideFrames = 3;
constexpr int kFramesPerWaitDigit = 10;
constexpr int kUnitsPerBlip = 5;
constexpr int kBytesPerBlip = 10;

constexpr size_t kLongestCommand = 255;
constexpr size_t kLongestAnimationName = 31;

// 0 at the end of the text.
unsigned char TakeByte(std::string_view& text) {
    if (text.empty()) return 0;
    const char byte = text.front();
    text.remove_prefix(1);
    return static_cast<unsigned char>(byte);
}

void SkipAny(std::string_view& text, std::string_view bytes) {
    // When nothing else is left, find_first_not_of gives npos, and the minimum turns that into
    // taking the whole text.
    text.remove_prefix(std::min(text.find_first_not_of(bytes), text.size()));
}

// Takes a command's next word; empty when there is none.
std::string_view GetNextParam(std::string_view& command) {
    constexpr std::string_view kSeparators = " \t\r\n";
    SkipAny(command, kSeparators);
    const std::string_view word = command.substr(0, command.find_first_of(kSeparators));
    command.remove_prefix(word.size());
    return word;
}

// Counted in units, but in bytes for the languages written in wide characters.
bool BlipDue(int unit, int index, int size) {
    if (font.CheckFontQ()) return (unit + 1) % kUnitsPerBlip == 0;
    // Due when the character carries the count past a multiple of ten: 3 bytes at index 8 end at
    // 11 and blip, 3 bytes at index 10 end at 13 and do not.
    return index / kBytesPerBlip != (index + size) / kBytesPerBlip;
}

void SetAni(EventCast& cast, std::string_view parameters) {
    // Copied because strtol needs a terminated string, which a view into the command is not. A
    // word that is no number gives sprite 0.
    const FixedText<kLongestCommand + 1> number(GetNextParam(parameters));
    const std::string_view animation = GetNextParam(parameters).substr(0, kLongestAnimationName);
    if (animation.empty()) return;

    const int sprite = SaturatedInt(int64_t{std::strtol(number.c_str(), nullptr, 10)});
    cast.SetSpriteAnimation(sprite, animation);
    cast.SetSpriteAnimationChild(sprite, animation);
}

}  // namespace

oTextWindowObject::oTextWindowObject(EventCast& cast, WaitCursor& waitCursor)
    : cast_(cast), waitCursor_(waitCursor) {}

void oTextWindowObject::SetSide(SpeechFrame::Side side) {
    RunFrames(kSideFrames);
    frame_.SetSide(side);
    RunFrames(kSideFrames);
}

void oTextWindowObject::Show(std::string_view text, int speaker) {
    speaker_ = speaker;
    origin_ = SpeechFrame::TextOrigin();

    const auto drawAt = [this](int alpha) { Draw(alpha); };
    FadeWindowIn(drawAt);
    Do(text);
    // DoPause begins by ending a frame, so one is opened for it.
    BeginFrame();
    DoPause();
    font.ClearFontScreenMain();
    CloseEventWindow(drawAt);
}

void oTextWindowObject::Draw(int alpha) { frame_.Draw(cast_.NamePlateOf(speaker_), alpha); }

void oTextWindowObject::BeginFrame() {
    systemDS.PreFrameProcess();
    Draw();
}

// Starts by ending the frame that is open.
void oTextWindowObject::DoPause() {
    video.VSyncProcess();
    waitCursor_.Wait(SpeechFrame::CursorPlace(), [this] { Draw(); });
}

// Printing.

void oTextWindowObject::Do(std::string_view text) {
    FixedText<kTextSize> expanded;
    rubi_.SetRubi(text, expanded);
    sound.textSoundId = kSoundTextMiddle;
    font.colorIndex = kTextBlack;
    next_ = origin_;
    skip_ = false;

    // Both views point into the local text above and are valid only while this function runs.
    // Starting them equal makes the first unit measure the first word.
    rest_ = afterWord_ = expanded;
    const int length = GetStrLength(rest_);
    // The index is what has been taken so far: with 12 bytes in all and 9 left, the unit starts at
    // 3.
    for (int unit = 0; !rest_.empty(); ++unit) PrintUnit(unit, length - GetStrLength(rest_));
    objManager->SetDrawKuchi(false);
}

// One character or code: the text's `unit`th, at byte `index`.
void oTextWindowObject::PrintUnit(int unit, int index) {
    // While rest_ is longer than afterWord_, the printing is still inside the word measured last,
    // and no new check is needed.
    if (rest_.size() <= afterWord_.size()) WrapBeforeWord();
    sound.TextSoundQueue();
    objManager->SetDrawKuchi(true);
    if (!skip_) BeginFrame();

    // Decided before the character is taken, since its size is read from rest_.
    const bool blip = !skip_ && BlipDue(unit, index, ltGetCodeSize(rest_));
    switch (const CharCode character = TakeCharacter(rest_)) {
        case '#': font.FontColorSet(static_cast<char>(TakeByte(rest_))); return;  // takes no frame
        case '@': DoCode(); break;
        case '&': DoCommand(); break;
        default:
            // PrintCharacter stands first so that it runs whether or not a blip is due; a byte
            // that it leaves out makes no sound.
            if (PrintCharacter(character, index) && blip) sound.PlayTextSound();
    }

    if (!skip_) video.VSyncProcess();
    if (TappedOrA()) skip_ = true;
}

void oTextWindowObject::WrapBeforeWord() {
    afterWord_ = rest_;
    const int width = font.GetWordWidth(afterWord_, FontSize::Main);
    // With 500 of the 590 used, a word 90 wide still fits and one of 91 moves to the next line.
    // Japanese is not wrapped here and breaks at the newlines in its text.
    if (!IsJapanese() && next_.x + width > origin_.x + kLineWidth) NewLine();
}

void oTextWindowObject::NewLine() { next_ = {origin_.x, next_.y + kLinePitch}; }

// False for the single bytes that Japanese leaves out.
bool oTextWindowObject::PrintCharacter(CharCode character, int index) {
    if (character == '\n') {
        NewLine();
        return true;
    }
    if (IsJapanese() && !IsMultiByte(character)) return false;

    // The reading is placed from next_, so it has to come before the advance below.
    rubi_.StringRubi(index, next_, kMainScreen, false);
    font.CharacterMain(next_, character);
    const bool asWideAsSpace = character < ' ' && OS_GetLanguage() != kKorean;
    next_.x += font.LetterWidth(asWideAsSpace ? ' ' : character) + font.letterSpacing;
    return true;
}

// Behind an "@".
void oTextWindowObject::DoCode() {
    switch (TakeByte(rest_)) {
        case '1': sound.textSoundId = kSoundTextLow; break;
        case '2': sound.textSoundId = kSoundTextMiddle; break;
        case '3': sound.textSoundId = kSoundTextHigh; break;
        case 'c':
        case 'C':
            font.ClearFontScreenMain();
            next_ = origin_;
            // Line breaks right behind the code are dropped, or the fresh window would start with
            // empty rows.
            SkipAny(rest_, "\r\n");
            break;
        case 'p':
        case 'P': PauseInText(); break;
        case 'w':
        case 'W':
            // The digit is taken even when skipping, or it would be printed as text.
            if (const int digit = TakeByte(rest_) - '0'; !skip_) video.WaitVSync(digit * kFramesPerWaitDigit);
            break;
    }
}

void oTextWindowObject::PauseInText() {
    // No frame is open while skipping, and DoPause needs one to end.
    if (skip_) BeginFrame();
    objManager->SetDrawKuchi(false);
    DoPause();
    objManager->SetDrawKuchi(true);
    skip_ = false;
    // Opens the frame that PrintUnit ends after the code, now that skip_ is off.
    BeginFrame();
}

// Behind an "&". Without a second one there is no command, and the text simply goes on.
void oTextWindowObject::DoCommand() {
    const size_t length = rest_.find('&');
    if (length == std::string_view::npos) return;

    std::string_view command = rest_.substr(0, length);
    // The command and its closing mark are removed before it is examined, so an unknown or
    // overlong one vanishes from the text without effect.
    rest_.remove_prefix(length + 1);
    if (length <= kLongestCommand && CompareString(GetNextParam(command), "SetAni")) SetAni(cast_, command);
}
