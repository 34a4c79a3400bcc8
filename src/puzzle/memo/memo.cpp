/*
 * Runs a full-screen drawing pad in a loop of its own: it slides in, takes input until the close
 * button is clicked, and slides out. A touch goes to the tool bar or, through the chosen tool, to
 * the history's current canvas. Changes set dirty_, and the next Draw() turns the canvas into
 * texture pixels. The persistent pad is read from the system data on construction and written back
 * only on destruction.
 */
#include "src/puzzle/memo/memo.h"

#include <algorithm>

#include "platform/bridges/ui.h"
#include "src/core.h"

namespace {

constexpr Rect kPage = {0, 0, kFrameWidth, 1136};
constexpr int kSlideFrames = 16;
constexpr int kSlideDistance = 1252;
constexpr int kTranslucent = 16;

constexpr int kHighestButtonRow = -29;
constexpr int kButtonMargin = 8;
constexpr int kUndoX = 72;
constexpr int kRedoX = 136;
constexpr int kCloseX = 602;

constexpr size_t kImageSize = MemoCanvas::kPixels * 4;

// Scales from page to canvas pixels. The result may lie outside the canvas, which Dot() and Fill()
// check for themselves.
Point2D PenOnCanvas() {
    const Point2D at = pen.GetLocation();
    return {at.x * MemoCanvas::kWidth / kPage.w, at.y * MemoCanvas::kHeight / kPage.h};
}

oButtonObject HistoryButton(std::string_view sheet) {
    return oButtonObject({.sheet = sheet, .alwaysDraw = true, .clickSound = kSoundSwitchOn});
}

// Animations 0 and 1 are the normal and the pressed look, 2 and 3 the same greyed.
void SetLook(oButtonObject& button, std::string_view format, bool possible) {
    const int look = possible ? 0 : 2;
    button.Picture().Select(Format(format, look));
    button.SetPressedAni(Format(format, look + 1));
}

}  // namespace

oMemoObject::oMemoObject(Kind kind)
    : kind_(kind),
      texture_(GX_CreateTexture(MemoCanvas::kWidth, MemoCanvas::kHeight)),
      closeButton_({.sheet = "memo_close.spr",
                    .animation = "memo_close_0",
                    .pressed = "memo_close_1",
                    .alwaysDraw = true,
                    .clickSound = kSoundCancel,
                    .backKey = true}),
      undoButton_(HistoryButton("memo_undo.spr")),
      redoButton_(HistoryButton("memo_redo.spr")) {
    if (kind_ == Kind::Persistent) history_.Current().Unpack(systemData->memoCanvas);
}

oMemoObject::~oMemoObject() {
    if (kind_ == Kind::Persistent) history_.Current().Pack(systemData->memoCanvas);
}

void oMemoObject::Process() {
    const ScopedLayer layer(LAYER_SYSTEM);
    const int statusBarStyle = UI_GetStatusBarStyle();
    UI_SetStatusBarStyle(1);
    const auto slideTo = [this](int step) {
        RunFrame([&] { Draw(static_cast<float>(step) / kSlideFrames); });
    };

    for (int step = 1; step <= kSlideFrames; ++step) slideTo(step);
    for (bool closed = false; !closed;) {
        RunFrame([&] {
            // Has to come before HandleInput(), because drawing also processes the buttons whose
            // clicks are read there.
            Draw(1);
            closed = HandleInput();
        });
    }
    // Starts at 15, as the pad has already been shown in place, and stops at 1.
    for (int step = kSlideFrames - 1; step > 0; --step) slideTo(step);

    // Stands in for step 0: a frame in which the pad is not drawn at all.
    RunFrame();
    UI_SetStatusBarStyle(statusBarStyle);
}

bool oMemoObject::HandleInput() {
    // Keeps a press on a button from also marking the page beneath it.
    const bool onButton = closeButton_.Pressing() || undoButton_.Pressing() || redoButton_.Pressing();
    if (pen.Pressed() && !onButton) HandleTouch();

    if (undoButton_.Clicked()) {
        history_.Undo();
        dirty_ = true;
    }
    if (redoButton_.Clicked()) {
        history_.Redo();
        dirty_ = true;
    }
    return closeButton_.Clicked();
}

void oMemoObject::HandleTouch() {
    const std::optional<MemoTool> tool = tools_.TouchedTool();
    if (tool == MemoTool::ClearAll) {
        AskToClear();
    } else if (tool) {
        // An open menu gets the touches that miss the tools, so a tap made while it is open does
        // not draw on the page.
        tools_.SelectTool(*tool);
    } else if (tools_.MenuOpen()) {
        tools_.TouchMenu();
    } else if (pen.InArea(kPage)) {
        ProcessTool();
    }
}

void oMemoObject::AskToClear() {
    sound.PlaySound(kSoundClick);
    tools_.CloseMenu();
    if (dialog_.DoYesNoDialog("/stext/sys_205.txt")) {
        sound.PlaySound(kSoundRetry);
        // AddHistory() comes before the change here and in the tools, and Edit() after it, since
        // Edit() returns the canvas that is current at that moment.
        history_.AddHistory();
        Edit().Clear();
    }
    font.ClearFontScreenMain();
}

void oMemoObject::ProcessTool() {
    const Point2D at = PenOnCanvas();
    switch (tools_.Tool()) {
        case MemoTool::Pen: return DrawStroke(tools_.Color());
        case MemoTool::Eraser: return DrawStroke(MemoCanvas::kTransparent);
        case MemoTool::Stamp:
            history_.AddHistory();
            return Edit().Stamp(at, tools_.Selection(), tools_.Color());
        case MemoTool::Fill:
            // A tap off the canvas or on an area that already has the colour changes nothing, so
            // it adds no history step.
            if (!MemoCanvas::Contains(at) || history_.Current().At(at) == tools_.Color()) return;
            history_.AddHistory();
            return Edit().Fill(at, tools_.Color());
        case MemoTool::Palette:
        case MemoTool::ClearAll: return;
    }
}

// Stays in its own loop until the pen is lifted, which makes the whole stroke a single history
// step. Process() runs no frames meanwhile, so the loop waits for the display, prepares the frame
// and draws by itself.
void oMemoObject::DrawStroke(uint8_t color) {
    history_.AddHistory();
    // Selection 0 must give radius 1, because Dot() paints nothing for a radius of 0.
    const int radius = tools_.Selection() + 1;
    for (Point2D last = PenOnCanvas(); pen.Valid();) {
        const Point2D at = PenOnCanvas();
        // Joining each position to the one before leaves no gaps when the pen moves far within a
        // frame.
        Edit().Line(std::exchange(last, at), at, color, radius);
        video.VSyncProcess();
        systemDS.PreFrameProcess();
        Draw(1);
    }
}

MemoCanvas& oMemoObject::Edit() {
    // Undo and redo do not pass through here and set the flag themselves.
    dirty_ = true;
    return history_.Current();
}

void oMemoObject::Draw(float shown) {
    // Converting and uploading the picture is left out while nothing changes. The flag starts out
    // true, so the first call fills the texture.
    if (std::exchange(dirty_, false)) {
        image_.resize(kImageSize);
        history_.Current().ToRgba(std::span<uint8_t, kImageSize>(image_));
        GX_SetTextureImage(texture_.Id(), image_);
    }

    // Squaring the remaining part makes the pad come down fast and settle slowly: 704 pixels are
    // left after 4 of the 16 steps, and 78 after 12.
    const int slide = ToInt((1 - shown) * (1 - shown) * kSlideDistance);
    const Rect view = GX_GetViewport(kMainScreen).logical;
    // Takes its top and height from the view instead of the page, so the backing also covers a
    // view that reaches beyond the page.
    draw.DrawBox2({0, view.y - slide, kPage.w, view.h}, kWhite,
                  kind_ == Kind::Persistent ? kOpaque : kTranslucent);
    G2_DrawSprite(texture_.Id(), {0, static_cast<float>(-slide), kPage.w, kPage.h},
                  {0, 0, MemoCanvas::kWidth, MemoCanvas::kHeight}, 0, kWhite, kOpaque, false);

    // The row keeps 8 pixels below the top of the view, but goes no higher than -21 if the view
    // starts above -29. Buttons are processed only once the pad is fully in place.
    DrawButtons(std::max(view.y, kHighestButtonRow) - slide + kButtonMargin, shown >= 1);
    tools_.Draw(slide);
}

void oMemoObject::DrawButtons(int y, bool process) {
    SetLook(undoButton_, "memo_undo_%d", history_.CanUndo());
    SetLook(redoButton_, "memo_redo_%d", history_.CanRedo());
    closeButton_.SetPosition({kCloseX, y});
    undoButton_.SetPosition({kUndoX, y});
    redoButton_.SetPosition({kRedoX, y});
    for (oButtonObject* button : {&closeButton_, &undoButton_, &redoButton_}) button->Process(process);
}
