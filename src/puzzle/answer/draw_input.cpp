/*
 * Runs a puzzle whose answer is typed into boxes and judged as a whole. Do plays the intro and
 * hands over to DoInputMode, where a clicked box opens the editor and each edit decides anew
 * whether judging is allowed. SetInputType must come before SetAnswerBox and SetAnswer, because it
 * sets how many boxes they may address and the type by which an answer is stored.
 */
#include "src/puzzle/answer/draw_input.h"

#include <algorithm>

#include "src/core.h"

namespace {

// Which part of a box its place gives, in half widths from its left edge.
enum Anchor : int { kLeftEdge, kMiddle, kRightEdge };

struct Placement {
    Point2D at;
    Anchor anchor = kLeftEdge;
};
// Indexed by -1 - x, so the order must match the places that scripts name from -1 to -5.
constexpr Placement kPresets[] = {
    {{80, 50}, kLeftEdge},    {{688, 50}, kRightEdge}, {{80, 378}, kLeftEdge},
    {{688, 378}, kRightEdge}, {{384, 240}, kMiddle},
};
constexpr int kCenterY = 284;

constexpr int kSpritesBehindText = 3;

// The typed characters lie on their frames.
void PutTextInFront() { SetPriorities(kMainScreen, {.bg0 = 2, .bg1 = 1}); }

}  // namespace

qDrawInput2Object::qDrawInput2Object() {
    systemData->currentQuestion < 0 ? BaseLoadBg("wifi_draw") : BaseLoadBg();
    font.SetUserColor(0, 0, 0);
    // No box holds anything yet, so judging stays off until UpdateJudgeButton finds every entry
    // valid.
    SetJudgeButtonEnable(false);
    objTileManager.objPriority = kSpritesBehindText;
}

void qDrawInput2Object::SetInputType(int type, int boxes) {
    if (!InRange(boxes, 0, static_cast<int>(boxes_.size()))) return;
    // Hiragana is the last InputType, so it bounds the valid numbers. Unknown types fall back to
    // Digits, but a bad box count changes nothing.
    const bool known = InRange(type, 0, static_cast<int>(InputType::Hiragana));
    boxCount_ = boxes;
    for (oAnswerBoxObject& box : Boxes()) {
        box.inputType = known ? static_cast<InputType>(type) : InputType::Digits;
    }
}

void qDrawInput2Object::SetAnswerBox(int box, Point2D at, int size) {
    const bool preset = at.x < 0;
    if (!IsIndex(box, Boxes()) || (preset && !IsIndex(-1 - at.x, kPresets))) return;

    // An x of -2 takes entry 1, whose 688 is the right edge. Other positions go through FromScript
    // and count as left edges.
    auto [place, anchor] = preset ? kPresets[-1 - at.x] : Placement{FromScript(at)};
    boxes_[box].SetValMax(size);
    // The frame's width is known only after SetValMax. At 200 wide, kRightEdge moves 688 to 488
    // and kMiddle moves 384 to 284.
    place.x -= boxes_[box].FrameSize().x * anchor / 2;
    boxes_[box].SetPosition(place);
    if (place.y < kCenterY && place.x > kCenterX) SetTutorialButtonPosition(true);
}

void qDrawInput2Object::SetAnswer(int box, Text answer) {
    if (IsIndex(box, Boxes())) boxes_[box].SetAnswer(answer);
}

void qDrawInput2Object::Do() {
    DoProblemIntro();
    DrawFrame();
    draw.FadeInOnlyMain();
    DoInputMode();
    draw.FadeOutOnly();
    // The usual order returns only after the fade-out, so that the swap does not show.
    SetPriorities(kMainScreen, {.bg0 = 1, .bg1 = 2});
}

void qDrawInput2Object::DoInputMode() {
    font.colorIndex = kTextBlack;
    PutTextInFront();
    DrawFrame(true);
    draw.FadeInOnlyMain();

    const auto judge = [this] {
        sound.PlaySound(kSoundDecide);
        Answer(Check());
    };
    Play(
        When(Command::Hint, [this] { ShowHints(); }), When(Command::Tutorial, [this] { ShowTutorial(); }),
        Command::Memo, [this] { EditClickedBox(); }, Command::Retry, When(Command::Judge, judge),
        When(Command::Later, [this] { AskLater(); }));
}

void qDrawInput2Object::DrawAll(bool process) {
    for (oAnswerBoxObject& box : Boxes()) {
        // The box being edited is shown by its copy in the editor; drawing it here would put its
        // cleared characters back on the canvas.
        if (&box == activeBox_) continue;
        if (process) box.Process();
        box.Draw();
    }
    BaseDrawAll(process);
}

void qDrawInput2Object::ShowHints() {
    OnHint();
    PutTextInFront();
}

// The pages come to the front, to hide the typed characters.
void qDrawInput2Object::ShowTutorial() {
    // Only BG3 is named, so the text stays in front of the sprites when the pages close.
    SetPriorities(kMainScreen, {.bg3 = 0});
    OnTutorial();
    SetPriorities(kMainScreen, {.bg3 = 3});
}

void qDrawInput2Object::AskLater() {
    // The question writes on the same canvas. The boxes draw their characters again afterwards.
    for (oAnswerBoxObject& box : Boxes()) box.ClearText();
    if (!OnPass()) PutTextInFront();
}

void qDrawInput2Object::EditClickedBox() {
    for (oAnswerBoxObject& box : Boxes()) {
        if (!box.Clicked()) continue;
        InputText(box);
        // One box is edited per call, and the button is brought up to date as soon as its editor
        // closes.
        return UpdateJudgeButton();
    }
}

void qDrawInput2Object::InputText(oAnswerBoxObject& box) {
    // Marks the box before the frame is drawn, so DrawAll leaves it out and the cleared cells stay
    // empty. The mark ends with this method.
    const ScopedValue editing(activeBox_, &box);
    box.ClearText();
    DrawFrame();

    const ScopedLayer layer(LAYER_SYSTEM);
    // The editor needs the sub screen, which the full-screen preset gives no view. Both view calls
    // fall inside the layer's scope and so affect LAYER_SYSTEM.
    video.SetViewSize();
    draw.SetBothBrightness(kDimmed);
    box.Edit();
    G3X_Reset();
    draw.SetBothBrightness(0);
    video.SetFullscreenViewSize();
}

void qDrawInput2Object::UpdateJudgeButton() {
    SetJudgeButtonEnable(std::ranges::all_of(Boxes(), &oAnswerBoxObject::ValidInput));
}

void qDrawInput2Object::OnRetry() {
    // Resetting enters an empty text, which is not valid, so the update below turns judging off
    // again.
    for (oAnswerBoxObject& box : Boxes()) box.Reset();
    UpdateJudgeButton();
}

bool qDrawInput2Object::Check() { return std::ranges::all_of(Boxes(), &oAnswerBoxObject::Check); }
