#include "src/puzzle/tile/tile.h"

#include "src/core.h"

namespace {

constexpr int kPuzzleWithGlassTiles = 63;

constexpr int kSoundPicked = 175;
constexpr int kSoundDropped = 176;
constexpr int kSoundTurned = 177;
constexpr int kSoundGlassPicked = 210;
constexpr int kSoundGlassDropped = 211;

bool TilesAreGlass() { return systemData->currentQuestion == kPuzzleWithGlassTiles; }

}  // namespace

qTileObject::qTileObject() { SetUpBoard(); }

qTileObject::~qTileObject() {
    EndPuzzleBlend();
    board_.SaveState();
}

void qTileObject::AddPoint(Point2D at, bool tray) {
    board_.AddPoint(FromScript(To16Bits(at)), tray);
    UpdateJudgeButton();
}

void qTileObject::AddTile(Point2D at, Text sheet, int animation) {
    if (board_.Tiles().full()) return;
    board_.AddTile(AnimationShellObject(sheet, FromScript(To16Bits(at)), animation));
    UpdateJudgeButton();
}

void qTileObject::AddRotateBox(Rect box) {
    const Point2D at = FromScript(To16Bits(box.Origin()));
    const Point2D size = To16Bits({box.w, box.h});
    rotateBoxes_.Add(Rect{at.x, at.y, size.x, size.y}, kSoundTurned);
}

void qTileObject::Do() {
    board_.RestoreState();
    UpdateJudgeButton();
    DoProblemIntro();
    Play([this] { TakeRotateBoxes(); }, Command::Hint, Command::Tutorial, Command::Memo, Command::Later,
         Command::Judge, Command::Retry, OnResetKeys());
    draw.FadeOutOnly();
}

void qTileObject::DrawAll(bool process) {
    BaseDrawAll(process);
    if (process) {
        for (oButtonObject& box : rotateBoxes_) box.Process();
        if (pen.Pressed() && !dragged_) PickUp();
    }
    for (oTileObject& tile : board_.Tiles()) {
        if (&tile != dragged_ && !tile.Hidden()) tile.Draw(showTurns_);
    }

    if (!dragged_) return;
    if (process && !pen.Valid()) return Drop();
    if (process) dragged_->FollowPen();
    dragged_->Draw(showTurns_);
}

void qTileObject::PickUp() {
    for (oTileObject& tile : board_.Tiles()) {
        if (tile.TouchingMiddle()) dragged_ = &tile;  // the last one lies on top
    }
    if (dragged_) sound.PlaySound(TilesAreGlass() ? kSoundGlassPicked : kSoundPicked);
}

void qTileObject::Drop() {
    board_.RePositionTile(*std::exchange(dragged_, nullptr));
    sound.PlaySound(TilesAreGlass() ? kSoundGlassDropped : kSoundDropped);
    UpdateJudgeButton();
}

void qTileObject::TakeRotateBoxes() {
    for (int slot = 0; slot < rotateBoxes_.size(); ++slot) {
        if (rotateBoxes_[slot].Clicked()) board_.TurnTileOn(slot);
    }
}

void qTileObject::OnRetry() {
    dragged_ = nullptr;
    board_.Reset();
    UpdateJudgeButton();
}
