// The game state's rules for the robot dog, the two jigsaws and the hotel.

#include <algorithm>

#include "src/common.h"
#include "src/sound/sound.h"
#include "src/state/hotel_satisfaction.h"
#include "src/state/jigsaw_tables.h"
#include "src/state/system_data.h"

namespace {

constexpr int kSoundDogPartsMove = 623;
constexpr int kPartsOfWholeDog = 20;

bool IsPiece(int piece) { return InRange(piece, 0, kJigsawPieces - 1); }

}  // namespace

// The robot dog.

void SystemDataObject::AddDogPart(int id) {
    // A 0 marks an empty place, and the first one is filled. With all 32 taken, the part is
    // dropped.
    const auto empty = std::ranges::find(dogParts, 0);
    if (empty != dogParts.end()) *empty = static_cast<uint8_t>(id);
}

int SystemDataObject::GetDogPart(int place) const { return IsIndex(place, dogParts) ? dogParts[place] : 0; }

bool SystemDataObject::FindDogPart(int id) const { return std::ranges::count(dogParts, id) > 0; }

void SystemDataObject::RemoveDogPart(int place) {
    // Leaves a gap, which stays until SortDogParts closes it or AddDogPart fills it.
    if (IsIndex(place, dogParts)) dogParts[place] = 0;
}

bool SystemDataObject::SortDogParts() {
    const auto before = dogParts;
    // Keeps the order of the parts and does not sort by id: 3, 0, 5 becomes 3, 5, 0. A second call
    // then finds nothing to move and stays silent.
    std::fill(std::remove(dogParts.begin(), dogParts.end(), 0), dogParts.end(), 0);
    if (dogParts == before) return false;
    sound.PlaySound(kSoundDogPartsMove);
    return true;
}

// Looks at the fitted parts, 0 to 19, and not at those merely held in dogParts.
bool SystemDataObject::DogComplete() const {
    for (int part = 0; part < kPartsOfWholeDog; ++part) {
        if (!GetSetDogPart(part)) return false;
    }
    return true;
}

// The two-screen jigsaw.

void SystemDataObject::AddJigsawPiece(int piece) {
    if (!IsPiece(piece)) return;
    jigsawPieces[piece] = 1;
    jigsawPiecePos[piece] = kJigsawInTray;
    // Stored in quarter turns, so 270 degrees becomes 3. This replaces the 255 of a new game.
    jigsawRot[piece] = static_cast<uint8_t>(startAngle[piece] / kRightAngle);
}

bool SystemDataObject::FindJigsawPiece(int piece) const { return IsPiece(piece) && jigsawPieces[piece] != 0; }

int SystemDataObject::GetJigsawPiecePos(int piece) const {
    return IsPiece(piece) ? jigsawPiecePos[piece] : kJigsawInTray;
}

void SystemDataObject::SetJigsawPiece(int piece, int position) {
    if (IsPiece(piece)) jigsawPiecePos[piece] = static_cast<int8_t>(position);
}

float SystemDataObject::GetJigsawRot(int piece) const {
    const int degrees = IsPiece(piece) ? jigsawRot[piece] * kRightAngle : 0;
    // A stored 3 reads as 270 degrees. The 255 of a piece not given yet, like any loaded value
    // from 4 up, reaches a full circle or more and reads as 0.
    return degrees < kFullCircle ? static_cast<float>(degrees) : 0;
}

void SystemDataObject::SetJigawRot(int piece, float degrees) {
    if (!FindJigsawPiece(piece)) return;
    // Takes off or adds one full circle at most: 450 becomes 90 and is stored as 1, while -90
    // becomes 270 and is stored as 3. An angle that is still out of range, such as 720, or that is
    // no right angle, such as 45, leaves the old rotation.
    int whole = ToInt(degrees >= kFullCircle ? degrees - kFullCircle : degrees);
    if (whole < 0) whole += kFullCircle;
    if (InRange(whole, 0, kFullCircle - 1) && whole % kRightAngle == 0) {
        jigsawRot[piece] = static_cast<uint8_t>(whole / kRightAngle);
    }
}

bool SystemDataObject::FinishedJigsaw() const {
    // Once the event has been seen, the jigsaw counts as finished wherever its pieces lie.
    if (EventViewed(kEventJigsawFinished)) return true;
    for (int piece = 0; piece < kJigsawPieces; ++piece) {
        // Each piece belongs at the position with its own number, without a turn.
        if (!FindJigsawPiece(piece) || jigsawPiecePos[piece] != piece || jigsawRot[piece] != 0) return false;
    }
    return true;
}

// The full-screen jigsaw.

void SystemDataObject::AddNewJigsawPiece(int piece) { SetNewJigsowPiece(piece, {.at = {0, 0}}); }

SystemDataObject::JigsawPlace SystemDataObject::GetNewJigsowPiece(int piece) const {
    // An unknown piece gives the same place as one not given yet, -1000 on both axes.
    if (!IsPiece(piece)) return {};
    return {{newJigsawX[piece], newJigsawY[piece]}, static_cast<float>(newJigsawRot[piece] * kRightAngle)};
}

void SystemDataObject::SetNewJigsowPiece(int piece, JigsawPlace place) {
    if (!IsPiece(piece)) return;
    newJigsawX[piece] = static_cast<int16_t>(place.at.x);
    newJigsawY[piece] = static_cast<int16_t>(place.at.y);
    // Angles between right angles are cut towards zero here, not refused as in SetJigawRot: 100 is
    // stored as 1. The sign stays, so -90 is stored as -1 and reads back as -90.
    newJigsawRot[piece] = static_cast<int8_t>(ToInt(place.degrees) % kFullCircle / kRightAngle);
}

// The hotel.

int SystemDataObject::NumHotelItemsDovric() const { return CountHotelItems(hotelItemsDovric); }

int SystemDataObject::NumHotelItemsTamo() const { return CountHotelItems(hotelItemsTamo); }

bool SystemDataObject::FinishedHotelRoom() const {
    // Seeing the final event settles it for good; before that, both guests must be fully satisfied
    // at the same time.
    return EventViewed(kEventHotelFinished) ||
           (manzokuDovric.Manzoku() == kFullSatisfaction && manzokuTamo.Manzoku() == kFullSatisfaction);
}
