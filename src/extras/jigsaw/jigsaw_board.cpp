/*
 * Keeps the pieces and the one the player has in hand. A press in ChooseAndTurn sets selected_ and
 * hold_, which decide whether the pen then turns or drags the piece; MoveHeldPiece carries a drag
 * and handles the release, which drops the piece on a slot or sends it to the tray. Drawing is
 * split into steps so that the selected piece can be drawn apart from the others.
 */
#include "src/extras/jigsaw/jigsaw_board.h"

#include "src/core.h"

namespace {

constexpr Rect kDropArea = {119, 4, 522, 480};  // for a piece's centre
constexpr Point2D kShadowOffset = {5, 5};
constexpr Point2D kGripOffset = {20, 20};
constexpr Point2D kChangeAt = {334, 401};
constexpr int kChangeAlpha = 15;

constexpr int kGripAtRest = 1;
constexpr int kGripTurning = 2;
constexpr float kGripPhaseStep = 0.1f;
constexpr int kGripSwing = 10;  // of its alpha, either way
constexpr int kFaintestGrip = 2;

constexpr int kSoundTileDown = 176;
constexpr int kSoundTileChime = 211;
constexpr int kPuzzleWithChime = 63;

constexpr int kPlacingSpot = oTileJigsawObject::kPlacingSpot;

}  // namespace

JigsawBoard::JigsawBoard() : changeSprite_("jigsaw_main_select.spr", kChangeAt, "change") {
    for (int piece = 0; piece < kJigsawPieces; ++piece) tiles_.Add(piece);
}

void JigsawBoard::UpdateSystemData() const {
    for (const oTileJigsawObject& tile : tiles_) tile.Store();
}

// The new piece is selected at once, and fromTray_ lets DrawMarks show the change sign while it
// waits on the placing spot.
void JigsawBoard::Receive(oTileJigsawObject& tile) {
    tile.PutOn(kPlacingSpot);
    selected_ = &tile;
    fromTray_ = true;
}

// Selection and hold are dropped even if no piece lies on the spot.
void JigsawBoard::ClearPlacingSpot() {
    for (oTileJigsawObject& tile : tiles_) {
        if (!tile.LiesOn(kPlacingSpot)) continue;
        tile.PutInTray();
        fromTray_ = false;
    }
    selected_ = nullptr;
    hold_ = Hold::None;
}

void JigsawBoard::DrawWaitingShadow() {
    if (SelectedOnPlacingSpot() && hold_ != Hold::Dragging) DrawShadow();
}

void JigsawBoard::Settle() {
    for (oTileJigsawObject& tile : tiles_) {
        // The piece being turned is left out, or it would be settled while the pen still holds it.
        if (&tile != selected_ || hold_ != Hold::Turning) tile.Settle();
    }
}

void JigsawBoard::ChooseAndTurn(bool mayChoose) {
    if (mayChoose && pen.Pressed() && pen.Valid()) Grab();

    if (hold_ == Hold::Turning && pen.Valid()) {
        const float degrees = selected_->GetAngleToPen() - grabOffset_;
        // Brings the angle into one full circle: -30 becomes 330 and 370 becomes 10.
        selected_->rotation = degrees - kFullCircle * std::floor(degrees / kFullCircle);
    }
}

void JigsawBoard::Grab() {
    // The grip of the selected piece comes before any piece's middle, so that a neighbour beneath
    // it can't take the press.
    if (selected_ && selected_->TouchingRot()) {
        hold_ = Hold::Turning;
        // Keeps the piece from jumping to the pen. Gripped at 100 degrees with a rotation of 30,
        // the offset is 70, so moving the pen to 130 turns the piece to 60.
        grabOffset_ = selected_->GetAngleToPen() - selected_->rotation;
        return;
    }
    // Where pieces overlap, the selected one keeps the press; otherwise the first touched in tile
    // order gets it.
    if (!selected_ || !selected_->TouchingMiddle()) {
        const auto touched = std::ranges::find_if(tiles_, &oTileJigsawObject::TouchingMiddle);
        if (touched == tiles_.end()) return;
        selected_ = touched;
    }
    hold_ = Hold::Dragging;
    sound.PlaySound(kSoundPieceTaken);
}

void JigsawBoard::Release() {
    if (hold_ == Hold::Turning) sound.PlaySound(kSoundPiecePlaced);
    if (hold_ == Hold::Dragging) {
        // This may clear selected_, so nothing after it in this method may use the piece.
        RePositionTile(*selected_);
        sound.PlaySound(systemData->currentQuestion == kPuzzleWithChime ? kSoundTileChime : kSoundTileDown);
    }
    hold_ = Hold::None;
}

void JigsawBoard::RePositionTile(oTileJigsawObject& tile) {
    if (!InArea(tile.Center(), kDropArea)) {
        tile.PutInTray();
        selected_ = nullptr;
        fromTray_ = false;
        sound.PlaySound(kSoundPieceSentBack);
        return;
    }

    sound.PlaySound(kSoundPiecePlaced);
    const int target = tile.NearestSlot();
    oTileJigsawObject* occupant = nullptr;
    for (oTileJigsawObject& other : tiles_) {
        if (other.LiesOn(target)) occupant = &other;
    }
    // Pieces trade places: the occupant goes to the slot the dropped piece came from, which may be
    // the placing spot. It has to move first, while tile still knows its old slot.
    if (occupant) occupant->PutOn(tile.Slot());
    tile.PutOn(target);
}

// Cuts off fractions of a degree, so 89.7 becomes 89, before asking whether all the pieces are
// settled.
bool JigsawBoard::AlignRotations() {
    for (oTileJigsawObject& tile : tiles_) tile.rotation = std::trunc(tile.rotation);
    return std::ranges::all_of(tiles_, &oTileJigsawObject::Settled);
}

bool JigsawBoard::SelectedOnPlacingSpot() const { return selected_ && selected_->LiesOn(kPlacingSpot); }

void JigsawBoard::DrawPiecesAtRest() {
    for (oTileJigsawObject& tile : tiles_) {
        if (tile.OnBoard() && &tile != selected_) tile.Draw();
    }
}

void JigsawBoard::DrawHeldShadow() {
    if (selected_ && hold_ == Hold::Dragging) DrawShadow();
}

// True only in the frame in which a drag ends; letting go of the grip gives false.
bool JigsawBoard::MoveHeldPiece() {
    if (!selected_) return false;
    // Noted before Release, which clears the hold.
    const bool dragging = hold_ == Hold::Dragging;
    if (dragging && pen.Valid()) selected_->FollowPen();
    if (!pen.Released()) return false;
    Release();
    return dragging;
}

void JigsawBoard::DrawSelected() {
    if (selected_) selected_->Draw();
}

void JigsawBoard::DrawPlacingSpot() {
    for (oTileJigsawObject& tile : tiles_) {
        // The selected piece is skipped here because DrawSelected draws it.
        if (tile.LiesOn(kPlacingSpot) && &tile != selected_) tile.Draw();
    }
}

void JigsawBoard::DrawShadow() {
    shadow_.DrawShadow(selected_->Piece(), selected_->Center() + kShadowOffset, selected_->rotation);
}

void JigsawBoard::DrawMarks() {
    if (!selected_) return;
    gripSprite_.Select(hold_ == Hold::Turning ? kGripTurning : kGripAtRest);
    gripPhase_ += kGripPhaseStep;
    // The alpha swings between 0 and 20: a sine of 0.5 gives 15, and -1 gives 0, which is too
    // faint to be drawn.
    const int alpha = kGripSwing + ToInt(Sin(gripPhase_) * kGripSwing);
    if (alpha >= kFaintestGrip) gripSprite_.PlayAt(selected_->at + kGripOffset, alpha);

    if (fromTray_ && SelectedOnPlacingSpot()) changeSprite_.Play(kChangeAlpha);
}
