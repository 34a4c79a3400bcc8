/*
 * Runs the tile puzzle by passing pen input to the board and the board's state to the judge
 * button. Setup calls fill the board, then Do restores a kept layout and plays. In each processed
 * frame DrawAll picks up, carries and drops a tile through the hand, and the board decides where
 * the tile lands. The button is refreshed after setup, drops and retries, since these can change
 * whether the board is filled.
 */
#include "src/puzzle/tile/tile.h"

#include "src/core.h"

namespace {

constexpr int kSoundTurned = 177;

constexpr int kPuzzlesWithOwnSounds[] = {63};
constexpr HandSounds kSounds = {
    .picked = {.usual = kSoundTilePicked, .own = 210, .puzzles = kPuzzlesWithOwnSounds},
    .dropped = {.usual = kSoundTileDropped, .own = 211, .puzzles = kPuzzlesWithOwnSounds},
};

}  // namespace

qTileObject::qTileObject() : hand_(kSounds) { SetUpBoard(); }

// Saving on destruction keeps the layout however the attempt ended.
qTileObject::~qTileObject() { board_.SaveState(); }

void qTileObject::AddPoint(Point2D at, bool tray) {
    board_.AddPoint(FromScript(at), tray);
    UpdateJudgeButton();
}

void qTileObject::AddTile(Point2D at, Text sheet, int animation) {
    if (board_.Tiles().full()) return;
    board_.AddTile(AnimationShellObject(sheet, FromScript(at), animation));
    UpdateJudgeButton();
}

void qTileObject::AddRotateBox(Rect box) {
    const Point2D at = FromScript(box.Origin());
    const Point2D size = To16Bits({box.w, box.h});
    rotateBoxes_.Add(Rect{at.x, at.y, size.x, size.y}, kSoundTurned);
}

void qTileObject::Do() {
    // A kept layout shows on the judge button only once the pen is first lifted.
    board_.RestoreState();
    DoProblemIntro();
    const auto onPenLifted = [this] {
        if (pen.Released()) UpdateJudgeButton();
    };
    Play(
        onPenLifted, [this] { TakeRotateBoxes(); }, Command::Hint, Command::Tutorial, Command::Memo,
        Command::Later, Command::Judge, Command::Retry, OnResetKeys());
    draw.FadeOutOnly();
}

void qTileObject::DrawAll(bool process) {
    BaseDrawAll(process);
    if (process) {
        for (oButtonObject& box : rotateBoxes_) box.Process();
        // The last tile lies on top.
        hand_.PickUpLast(board_.Tiles(), &oTileObject::TouchingMiddle);
    }
    // The held tile is left out here and drawn last, so that it lies over the others.
    for (oTileObject& tile : board_.Tiles()) {
        if (!hand_.Holds(tile) && !tile.Hidden()) tile.Draw(showTurns_);
    }
    if (process) hand_.Carry(&oTileObject::FollowPen, [this](oTileObject& tile) { Drop(tile); });
    if (oTileObject* held = hand_.Held()) held->Draw(showTurns_);
}

void qTileObject::Drop(oTileObject& tile) {
    board_.RePositionTile(tile);
    UpdateJudgeButton();
}

void qTileObject::TakeRotateBoxes() {
    // Boxes pair with slots by index, in the order the slots were added, tray slots included.
    for (int slot = 0; slot < rotateBoxes_.size(); ++slot) {
        if (rotateBoxes_[slot].Clicked()) board_.TurnTileOn(slot);
    }
}

void qTileObject::OnRetry() {
    // A tile still in the hand would otherwise go on following the pen after being sent home.
    hand_.Empty();
    board_.Reset();
    UpdateJudgeButton();
}
