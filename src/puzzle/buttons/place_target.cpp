/*
 * Follows a touch and puts a marker where it ended, with the Judge button off until the board says
 * that all markers are placed.
 */
#include "src/puzzle/buttons/place_target.h"

#include "src/core.h"

qPlaceTargetObject::qPlaceTargetObject() {
    SetUpBoard();
    SetJudgeButtonEnable(false);
}

void qPlaceTargetObject::SetTarget(Point2D at, Text sheet, float radius, int) {
    board_.AddTarget(FromScript(at), sheet, radius);
}

void qPlaceTargetObject::Do() {
    DoProblemIntro();
    Play(Command::Hint, Command::Memo, Command::Later, Command::Retry, Command::Judge,
         [this] { FollowPen(); });
    draw.FadeOutOnly();
}

void qPlaceTargetObject::DrawAll(bool process) {
    BaseDrawAll(process);
    board_.Draw();
}

void qPlaceTargetObject::FollowPen() {
    // In a wide window the command buttons reach into the picture.
    if (pen.Valid()) touch_ = PressingCommand() ? kNoPosition : pen.Position();
    // The spot is the last one seen while the pen was valid. The exchange clears it, so one touch
    // cannot place two markers.
    if (pen.Released()) board_.Place(std::exchange(touch_, kNoPosition));
    SetJudgeButtonEnable(board_.AllPlaced());
}
