/*
 * Shows a typed answer in a row of cells and runs the text editor for it. The main screen and the
 * sub screen use different sprite and font calls, chosen by screen_. SetValMax has to come before
 * SetPosition, because the size selects the frame whose measurements make the touch area.
 */
#include "src/puzzle/answer/answer_box.h"

#include "platform/bridges/ui.h"
#include "src/core.h"

namespace {

constexpr std::string_view kSheet = "nazo_input_frame.spr";
constexpr int kCellWidth = 32;
constexpr Point2D kFirstCellAt = {39, 19};
constexpr Point2D kTextAreaAt = {40, 22};
constexpr int kTextAreaHeight = 30;

constexpr int kEditorLeft = 64;
constexpr int kEditorWidth = 640;
constexpr int kEditorY = 250;

std::unique_ptr<AnimationShellBaseObject> MakeSprite(Screen screen) {
    if (screen == kMainScreen) return std::make_unique<AnimationShellObject>(kSheet);
    return std::make_unique<AnimationShellOBJObject>(kSheet);
}

}  // namespace

oAnswerBoxObject::oAnswerBoxObject(Screen screen)
    : screen_(screen),
      frameSprite_(MakeSprite(screen)),
      cursorSprite_(MakeSprite(screen)),
      touchArea_(Rect{}, kSoundClick) {
    cursorSprite_->Select("anim");
}

void oAnswerBoxObject::SetValMax(int size) {
    size_ = Clamp(size, 0, kLongestAnswer);
    frameSprite_->Select(Format("%d", size_));
}

void oAnswerBoxObject::SetPosition(Point2D at) {
    frameSprite_->Position(at);
    touchArea_.SetupNoGfx(Rect{0, 0, FrameSize().x, FrameSize().y} + frameSprite_->Position());
}

void oAnswerBoxObject::Edit() {
    oAnswerBoxObject copy(kSubScreen);
    copy.inputType = inputType;
    copy.SetValMax(size_);
    // Centres the copy in the editor's width: a frame 320 wide starts at (640 - 320) / 2 + 64 =
    // 224.
    copy.SetPosition({(kEditorWidth - copy.FrameSize().x) / 2 + kEditorLeft, kEditorY});
    copy.entry_ = entry_;

    AnswerText shown = entry_.Text();
    UI_StartEditText(shown, inputType == InputType::Digits ? 1 : 0);
    for (bool open = true; open;) {
        RunFrame([&] { copy.Draw(); });
        open = UI_GetEditState();  // first, so that the last text read is the final one
        AnswerText typed;
        UI_GetEditText(typed);
        // exchange stores the new text and returns the old one, so the entry is rebuilt only when
        // the text has changed.
        if (std::exchange(shown, typed) != typed.view()) copy.Enter(typed);
    }

    // The box itself takes the result only now, after the editor has closed. The copy's characters
    // would otherwise stay on the sub screen's canvas.
    entry_ = copy.entry_;
    copy.ClearText();
}

void oAnswerBoxObject::Enter(std::string_view typed) {
    // The old characters have to go first, since Draw writes only the cells that the new entry
    // fills.
    ClearText();
    entry_ = AnswerEntry::FromTyped(typed, inputType, size_);
}

void oAnswerBoxObject::Draw() {
    const Rect area = touchArea_.Area();
    frameSprite_->Play();

    Point2D cell = area.Origin() + kFirstCellAt;
    for (const CharCode character : entry_.characters) {
        // Centres the letter in its cell: one that is 20 wide starts 6 to the right.
        const Point2D at = cell + Point2D{(kCellWidth - font.LetterWidth(character)) / 2, 0};
        screen_ == kMainScreen ? font.CharacterMain(at, character) : font.CharacterSub(at, character);
        cell.x += kCellWidth;
    }

    cursorSprite_->PlayAt({area.x + area.w - cursorSprite_->CurrentWidth(), area.y});
}

void oAnswerBoxObject::ClearText() {
    const Point2D at = touchArea_.Area().Origin() + kTextAreaAt;
    // Covers all size_ cells, filled or not: 4 cells clear a width of 128.
    font.ClearArea(screen_, {at.x, at.y, kCellWidth * size_, kTextAreaHeight});
}
