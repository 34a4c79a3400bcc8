/*
 * Handles touches over a playing movie, one call of Process per frame, and tells the playing loop
 * through the result when to stop. A press starts a countdown of 120 frames, during which the
 * buttons are processed. Rotating only flips systemData->movieRotate and the button's picture; the
 * playing loop applies the flag to the view. A click on skip holds Process inside ConfirmSkip,
 * which runs frames of its own until Yes or No is clicked.
 */
#include "src/story/movie/movie_controls.h"

#include <utility>

#include "platform/bridges/movie.h"
#include "platform/bridges/ui.h"
#include "src/core.h"

namespace {

// From the view's lower corners.
constexpr Point2D kSkipOffset = {16, -80};
constexpr Point2D kRotateOffset = {-190, -80};

// From the middle of the frame.
constexpr int kQuestionY = -44;
constexpr Point2D kYesOffset = {120, 26};
constexpr Point2D kNoOffset = {-120, 26};

constexpr int kQuestionLeading = 3;
constexpr int kShownFrames = 120;

oButtonObject MovieButton(std::string_view animation, int clickSound = 0) {
    return oButtonObject({.sheet = "movie.spr",
                          .animation = animation,
                          .alwaysDraw = true,
                          .pressedOffset = {1, 1},
                          .clickSound = clickSound});
}

Point2D FrameSize() {
    const ViewportInfo view = GX_GetViewport();
    Point2D size = {view.parameters.wideWidth, view.parameters.midHeight};
    // The viewport's sizes are those of the unrotated view, so a rotated one exchanges width and
    // height.
    if (view.rotated) std::swap(size.x, size.y);
    return size;
}

void Pause(bool paused) {
    MO_PauseMovie(paused);
    sound.PauseBGM(paused);
    // While the question stands the device may go idle; during playback it may not.
    UI_SetIdleTimerDisabled(!paused);
}

}  // namespace

MovieControls::MovieControls(bool skipAllowed)
    : skipButton_(MovieButton("movie_skip", kSoundClick)),
      rotateButton_(MovieButton("movie_screen")),
      yesButton_(YesButton({})),
      noButton_(NoButton({})) {
    skipButton_.visible = skipAllowed;
    ShowRotation();
}

bool MovieControls::Process(Rect view) {
    if (shownFrames_ > 0) {
        ProcessButtons(view);
        // The countdown stands still while the pen is valid, so the buttons do not vanish under a
        // finger.
        if (!pen.Valid()) --shownFrames_;
        if (skipButton_.Clicked() && ConfirmSkip()) return true;
    }
    if (pen.Pressed()) {
        const bool onButton = rotateButton_.Pressing() || (skipButton_.visible && skipButton_.Pressing());
        // With 50 frames left, a press on a button starts again at 120 and a press elsewhere gives
        // 0, which hides them. At 0, a press anywhere brings them up.
        shownFrames_ = shownFrames_ == 0 || onButton ? kShownFrames : 0;
    }
    return false;
}

void MovieControls::ProcessButtons(Rect view) {
    const int bottom = view.y + view.h;
    skipButton_.SetPosition(Point2D{view.x, bottom} + kSkipOffset);
    skipButton_.Process();
    rotateButton_.SetPosition(Point2D{view.x + view.w, bottom} + kRotateOffset);
    rotateButton_.Process();
    if (rotateButton_.Clicked()) {
        systemData->movieRotate = !systemData->movieRotate;
        ShowRotation();
    }
}

void MovieControls::ShowRotation() {
    rotateButton_.Picture().Select(systemData->movieRotate ? "movie_screen_11" : "movie_screen_10");
}

bool MovieControls::ConfirmSkip() {
    const ScopedValue color(font.colorIndex, kTextBlack);
    const ScopedValue rubyColor(font.rubyColorIndex, kTextBlack);
    const ScopedLayer layer(LAYER_DIALOG);
    Pause(true);
    // Comes before AskToSkip, whose FrameSize reads the rotation from the viewport.
    GX_SetViewRotate(kMainScreen, systemData->movieRotate);

    const bool skip = AskToSkip();

    GX_SetViewRotate(kMainScreen, false);
    Pause(false);
    return skip;
}

bool MovieControls::AskToSkip() {
    const Point2D frame = FrameSize();
    const Point2D center = {frame.x / 2, frame.y / 2};
    const auto place = [&](oButtonObject& button, Point2D offset) {
        // Only x allows for the button's size. In a frame 1000 wide, a button 200 wide starts at
        // 400, so Yes lands at 520 and No at 280.
        button.SetPosition(Point2D{(frame.x - button.Area().w) / 2, center.y} + offset);
    };
    question_.Window().Position(center);
    place(yesButton_, kYesOffset);
    place(noButton_, kNoOffset);

    question_.DoOpen();
    font.ClearFontScreenMain();
    CRubi rubi;
    font.StringScreenCenter(
        ReadText("/stext/sys_216.txt"),
        {.x = center.x, .y = center.y + kQuestionY, .extra = kQuestionLeading, .rubi = &rubi});

    bool skip = false;
    // The test also stores the answer: No ends it early and leaves skip false.
    const auto answered = [&] { return noButton_.Clicked() || (skip = yesButton_.Clicked()); };
    RunFramesUntil(answered, [this] {
        question_.Play();
        yesButton_.Process();
        noButton_.Process();
    });

    font.ClearFontScreenMain();
    question_.DoClose();
    return skip;
}
