/*
 * Places the speech frame, the name plate, the text and the cursor by offsets from the main
 * screen's lower edge, worked out anew at each call.
 */
#include "src/story/speech_frame.h"

#include "src/graphics/video.h"

namespace {

// From the lower edge of the main screen.
constexpr Point2D kFrameAt = {69, -180};
constexpr Point2D kNamePlateAt = {79, -190};
constexpr Point2D kTextAt = {99, -132};
constexpr Point2D kCursorAt = {654, -45};

}  // namespace

Point2D SpeechFrame::TextOrigin() { return FromLowerEdge(kTextAt); }
Point2D SpeechFrame::CursorPlace() { return FromLowerEdge(kCursorAt); }

SpeechFrame::SpeechFrame() { windowFrame_.Select("gfx"); }

// The plate is drawn after the frame, so that it lies on top where they overlap.
void SpeechFrame::Draw(AnimationShellObject* namePlate, int alpha) {
    windowFrame_.position = FromLowerEdge(kFrameAt);
    windowFrame_.Play(alpha);
    if (namePlate) namePlate->PlayAt(FromLowerEdge(kNamePlateAt), alpha);
}
