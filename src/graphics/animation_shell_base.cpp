/*
 * Gives the handles of both screens their loading, placing, selecting and measuring. A handle
 * holds a slot rather than a pointer and looks its sheet up at each use, so after a reset its
 * operations find none and do nothing. Load comes first, then a selection, and only then do sizes
 * and times mean anything.
 */
#include "src/graphics/animation_shell_base.h"

#include "platform/display/view.h"
#include "src/common.h"

namespace {

// The whole frame, of which the window may show less or more.
Point2D FrameSize(Screen screen) {
    const ViewParameters view = GX_GetViewport(GX_GetViewOf(screen)).parameters;
    return {view.wideWidth, view.midHeight};
}

}  // namespace

// The name is kept as a view, so its text must outlive this object. The number holds only for the
// sheet that the handle has now.
AnimationName::AnimationName(const AnimationShellBaseObject& handle, std::string_view name)
    : name_(name), number_(handle.Find(name)) {}

void AnimationShellBaseObject::Init() {
    // The screen is kept because Load uses it to choose between the two halves.
    slot_ = {slot_.screen};
    playhead_ = {};
}

bool AnimationShellBaseObject::Load(std::string_view sheet) {
    // Forgetting first means that a failed load leaves neither the old sheet nor its animation
    // behind.
    Init();
    slot_ = slot_.screen == kMainScreen ? aniMaster.AddAnimation(sheet) : aniMaster.AddAnimationOBJ(sheet);
    return Sheet() != nullptr;
}

void AnimationShellBaseObject::Position(Point2D at) { position_ = To16Bits(at); }

void AnimationShellBaseObject::CenterX() {
    // A cell 100 wide in a frame of 256 goes to x = 78; one wider than the frame gets a negative
    // x. The current cell is measured, so select the animation first.
    Position({(FrameSize(slot_.screen).x - CurrentWidth()) >> 1, position_.y});
}

void AnimationShellBaseObject::CenterY() {
    Position({position_.x, (FrameSize(slot_.screen).y - CurrentHeight()) >> 1});
}

int AnimationShellBaseObject::Find(std::string_view animation) const {
    const SpriteSheet* sheet = Sheet();
    return sheet ? sheet->names.Find(animation) : 0;
}

void AnimationShellBaseObject::Select(int animation) {
    if (const SpriteSheet* sheet = Sheet()) playhead_.Select(*sheet, animation);
}

void AnimationShellBaseObject::Select(std::string_view animation) {
    if (const SpriteSheet* sheet = Sheet()) playhead_.Select(*sheet, animation);
}

// One that the sheet lacks is looked for again, so that its absence is reported as at every selection.
void AnimationShellBaseObject::Select(const AnimationName& animation) {
    if (animation.Number() == 0) return Select(animation.Name());
    Select(animation.Number());
}

void AnimationShellBaseObject::Reset() {
    if (const SpriteSheet* sheet = Sheet()) playhead_.Restart(*sheet);
}

int AnimationShellBaseObject::TotalAnimationTime() const {
    // Animation() is also 0 without a sheet, so Sheet() cannot be null below. Frames of 4, 4 and 8
    // give 16.
    if (Animation() == 0) return 0;
    uint32_t total = 0;
    for (const SpriteSheet::Frame& frame : Sheet()->Frames(Animation())) total += frame.duration;
    return static_cast<int>(total);
}

bool AnimationShellBaseObject::IsStill(int animation) const {
    const SpriteSheet* sheet = Sheet();
    return sheet && sheet->Frames(animation).size() == 1;
}

int AnimationShellBaseObject::CurrentWidth() const { return playhead_.CellSize(Sheet()).x; }
int AnimationShellBaseObject::CurrentHeight() const { return playhead_.CellSize(Sheet()).y; }

void AnimationShellBaseObject::PlayAt(Point2D at, int alpha) {
    // The handle stays at this position after the drawing.
    Position(at);
    Play(alpha);
}
