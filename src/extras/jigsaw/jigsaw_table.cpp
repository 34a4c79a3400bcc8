/*
 * Runs one step of a small state machine each frame. A press picks the nearest piece in reach;
 * lifting the pen then starts a turn, while moving far enough starts a drag. A drop leaves the
 * piece on a cell or starts a flight to the tray, and the pen goes unread while a turn or a flight
 * runs. LoadData and SaveData carry places and angles between pieces_ and the game state.
 */
#include "src/extras/jigsaw/jigsaw_table.h"

#include "src/core.h"

namespace {

constexpr RowsOfFive kBoard = {{204, 162}, {90, 90}};
constexpr RowsOfFive kTray = {{186, 681}, {98, 98}};
constexpr Rect kBoardArea = {159, 117, 450, 360};
constexpr Rect kDropArea = {159, 117, 449, 359};
constexpr Rect kWholeTable = {0, 0, kFrameWidth, 1136};
constexpr Point2D kShadowOffset = {4, 4};

constexpr Point2D kNotGiven = {kNewJigsawNotGiven, kNewJigsawNotGiven};
constexpr Point2D kNeverMoved = {0, 0};

// Squared distances.
constexpr int64_t kReach = 2500;
// Squared like kReach: a pen that strays 6 across and 3 down gives 45 and still taps, while 7
// straight across gives 49 and drags.
constexpr int64_t kLongestTap = 45;

constexpr int kTurnStep = 15;  // degrees a frame
constexpr int kReturnFrames = 8;

Point2D TrayPlace(int piece) { return kTray[trayPlace[piece]]; }

int64_t SquaredDistance(Point2D a, Point2D b) {
    // Widened to 64 bits first, so that a distance whose square outgrows 32 bits still compares
    // correctly.
    const int64_t dx = int64_t{a.x} - b.x;
    const int64_t dy = int64_t{a.y} - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

void JigsawTable::LoadData() {
    for (int piece = 0; piece < kJigsawPieces; ++piece) {
        const auto [at, degrees] = systemData->GetNewJigsowPiece(piece);
        if (degrees < 0) {
            pieces_[piece] = {kNotGiven, 0};
        } else if (at == kNeverMoved) {
            pieces_[piece] = {TrayPlace(piece), startAngle[piece]};
        } else {
            // A saved place off the table gives way to the tray, but the piece keeps its saved
            // angle.
            const bool outOfReach = at != kNotGiven && !InArea(at, kWholeTable);
            pieces_[piece] = {outOfReach ? TrayPlace(piece) : at, ToInt(degrees) % kFullCircle};
        }
    }
}

void JigsawTable::SaveData() const {
    for (int piece = 0; piece < kJigsawPieces; ++piece) {
        systemData->SetNewJigsowPiece(piece, {pieces_[piece].at, static_cast<float>(pieces_[piece].degrees)});
    }
}

bool JigsawTable::IsCompleted() const {
    for (int piece = 0; piece < kJigsawPieces; ++piece) {
        // Exact comparison works because Drop copies the cell's own coordinates into the piece.
        if (pieces_[piece].at != kBoard[piece] || pieces_[piece].degrees != 0) return false;
    }
    return true;
}

void JigsawTable::Process() {
    switch (dragState_) {
        case DragState::Idle: return WatchPen();
        case DragState::Dragging: return Drag();
        case DragState::Turning: return Turn();
        case DragState::Returning: return FlyBack();
    }
}

void JigsawTable::WatchPen() {
    if (pen.Pressed()) {
        touchStart_ = pen.Position();
        selected_ = PieceNear(touchStart_);
    }
    // The selection outlasts the press, so a pen resting within tap distance comes back here each
    // frame until it lifts or strays.
    if (!selected_) return;

    if (!pen.Valid()) {
        sound.PlaySound(kSoundPieceTaken);
        dragState_ = DragState::Turning;
    } else if (SquaredDistance(pen.Position(), touchStart_) > kLongestTap) {
        sound.PlaySound(kSoundPieceTaken);
        pieces_[*selected_].at = pen.Position();
        dragState_ = DragState::Dragging;
    }
}

std::optional<int> JigsawTable::PieceNear(Point2D at) const {
    const auto distance = [&](const Piece& piece) { return SquaredDistance(piece.at, at); };
    const auto nearest = std::ranges::min_element(pieces_, {}, distance);
    if (distance(*nearest) >= kReach) return std::nullopt;
    return nearest - pieces_.begin();
}

void JigsawTable::Drag() {
    if (pen.Valid()) {
        pieces_[*selected_].at = pen.Position();
        return;
    }
    // Idle is set before Drop, because Drop may change the state to Returning; set afterwards, it
    // would cancel the flight.
    dragState_ = DragState::Idle;
    Drop(*selected_);
    selected_.reset();
}

void JigsawTable::Drop(int piece) {
    Point2D& at = pieces_[piece].at;
    if (!InArea(at, kDropArea)) return SendBack(piece);

    at = kBoard[kBoard.Nearest(at, kJigsawPieces)];
    sound.PlaySound(kSoundPiecePlaced);
    // The newcomer keeps the cell, and the piece that lay there flies home. The dropped piece has
    // to be skipped, since it now matches the cell itself.
    for (int other = 0; other < kJigsawPieces; ++other) {
        if (other == piece || pieces_[other].at != at) continue;
        sound.PlaySound(kSoundPieceSentBack);
        return SendBack(other);
    }
}

void JigsawTable::SendBack(int piece) {
    dragState_ = DragState::Returning;
    returning_ = piece;
    returnStart_ = pieces_[piece].at;
    returnCount_ = kReturnFrames;
}

void JigsawTable::Turn() {
    int& degrees = pieces_[*selected_].degrees;
    degrees = (degrees + kTurnStep) % kFullCircle;
    // The turn ends at the next right angle: from 270 the steps climb to 345, and the one after
    // folds to 0 and stops.
    if (degrees % kRightAngle != 0) return;
    dragState_ = DragState::Idle;
    selected_.reset();
    sound.PlaySound(kSoundPieceTaken);
}

void JigsawTable::FlyBack() {
    --returnCount_;
    const Point2D home = TrayPlace(returning_);
    const Point2D way = returnStart_ - home;
    // Counting down first leaves nothing of the way in the last frame, so the piece lands exactly
    // on its tray place, which DrawPiece tests for equality. A way of 100 shrinks to 87, 75, 62
    // and so on to 0.
    pieces_[returning_].at =
        home + Point2D{returnCount_ * way.x / kReturnFrames, returnCount_ * way.y / kReturnFrames};
    if (returnCount_ == 0) dragState_ = DragState::Idle;
}

void JigsawTable::Draw() {
    for (int piece = 0; piece < kJigsawPieces; ++piece) {
        if (piece != selected_) DrawPiece(piece);
    }
    if (selected_) DrawPiece(*selected_);
}

void JigsawTable::DrawPiece(int piece) {
    const auto [at, degrees] = pieces_[piece];
    if (at == kNotGiven) return;
    if (at == TrayPlace(piece)) return smallSprite_.Draw(piece, at, degrees);

    // Drop's caller clears the selection, so a piece flying home casts its shadow just while it is
    // outside the board's area.
    const bool lifted = piece == selected_ || !InArea(at, kBoardArea);
    if (lifted) shadowSprite_.DrawShadow(piece, at + kShadowOffset, degrees);
    largeSprite_.Draw(piece, at, degrees);
}
