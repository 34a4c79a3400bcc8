/*
 * Draws the sub screen's map with its status, and walks the player's icon across it. SetMap
 * changes the captions and the icon at once, but can leave the picture of the map to a later
 * ShowDeferredMap. Draw is also what MoveToExit repeats for each step of the walk, so the status
 * stays up while the icon moves.
 */
#include "src/story/room/room_map.h"

#include <algorithm>
#include <cstdlib>

#include "src/core.h"
#include "src/story/map_captions.h"

namespace {

// From the sub screen's top edge.
constexpr Point2D kSolvedLabelAt = {64, 0};
constexpr Point2D kSolvedLabelJapaneseAt = {72, 4};
constexpr Point2D kSolvedAt = {199, 12};
constexpr Point2D kSolvedJapaneseAt = {186, 5};
constexpr int kSolvedPlaces = 3;
constexpr int kSolvedSpacing = 17;

// From its lower right corner.
constexpr Point2D kKeyItemFromCorner = {-76, -146};

constexpr int kFirstKeyItem = 1;
constexpr float kStride = 9;  // pixels

// Never passes the goal: from 10 towards 12 with a step of 5 gives 12, and from 12 towards 10
// gives 10.
float Stride(float from, float to, float step) {
    return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

}  // namespace

RoomMap::RoomMap() {
    int item = kFirstKeyItem;
    for (auto& picture : keyItems_) {
        picture = AnimationShellOBJObject(Format("item_%i.sbj", item++), {}, "gfx2");
    }
}

void RoomMap::SetMap(int place, int map, Point2D icon, int iconAnimation) {
    font.ClearFontScreenSub();
    font.colorIndex = kTextBlack;
    subMapName_ = Format("map_%i.bgx", map);
    // When deferred, the name stays in subMapName_ until ShowDeferredMap loads it; mapNumber_ is
    // the new one already.
    if (!subMapDeferred) ShowDeferredMap();
    mapNumber_ = map;

    WriteMapCaptions(place, systemData->memoPages);
    icon_.Select(iconAnimation);
    icon_.Position(icon);
    systemData->slotInfo = place;
}

void RoomMap::ShowDeferredMap() {
    bgManager.LoadSubBGXCache(subMapName_);
    subMapName_.clear();
}

void RoomMap::Draw() {
    icon_.PlayCenter();
    DrawTopStatus();
}

void RoomMap::DrawTopStatus() {
    const Point2D top = {0, GetTopScreen(kSubScreen)};
    status_.Select("text");
    status_.PlayAt(top + (IsJapanese() ? kSolvedLabelJapaneseAt : kSolvedLabelAt));
    DrawNumber(status_, systemData->GetSolvedNumber(),
               {top + (IsJapanese() ? kSolvedJapaneseAt : kSolvedAt), kSolvedPlaces, kSolvedSpacing});
    objectivePanel_.PlayAt(PurposePlateAt());
    placePanel_.PlayAt(PlacePlateAt());

    const Point2D keyItemAt =
        Point2D{GetRightScreen(kSubScreen), GetUnderScreen(kSubScreen)} + kKeyItemFromCorner;
    int item = kFirstKeyItem;
    for (auto& picture : keyItems_) {
        // The number goes up for missing items too, so that each picture stays paired with its own
        // item. Those the player has are drawn at one and the same place.
        if (systemData->CheckItem(item++)) picture.PlayAt(keyItemAt);
    }
}

void RoomMap::MoveToExit(Point2D target) {
    if (target == Point2D{}) return;
    const Point2D start = icon_.Position();
    // A way of 54 across and 72 down is 90 pixels long, so 10 strides of 5.4 and 7.2. If the icon
    // is there already, this is 0, but then the loop that divides by it does not run.
    const float strides = Distance(start, target) / kStride;

    // On a very long way, rounding can swallow a step.
    int stepsLeft = ToInt(strides) + 2;
    PointF at = {static_cast<float>(start.x), static_cast<float>(start.y)};
    while (icon_.Position() != target && stepsLeft-- > 0) {
        // The exact place is kept in floats and only the icon's is rounded; adding up rounded
        // steps would bend the line.
        at = {Stride(at.x, target.x, std::abs(target.x - start.x) / strides),
              Stride(at.y, target.y, std::abs(target.y - start.y) / strides)};
        icon_.Position({ToInt(at.x), ToInt(at.y)});
        RunFrame([this] { Draw(); });
        video.WaitVSync();
    }
    // Covers the case where the steps ran out just short of the target.
    icon_.Position(target);
    RunFrame([this] { Draw(); });
}
