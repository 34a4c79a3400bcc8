/*
 * Puts two plates and their captions on the sub screen, and takes them away again.
 */
#include "src/story/event/map_banner.h"

#include "src/core.h"
#include "src/story/map_captions.h"

namespace {

constexpr int kBehindText = 3;

}  // namespace

// The buffer was given the addresses of this object's members, so it is emptied before they go.
MapBanner::~MapBanner() { video.ResetAnimeBuff(); }

void MapBanner::Show(int place) {
    font.ClearFontScreenSub();
    font.colorIndex = kTextBlack;
    video.ResetAnimeBuff();
    if (place == 0) return;

    objTileManager.objPriority = kBehindText;
    mapPurpose_ = AnimationShellOBJObject("map_purpose.sbj", PurposePlateAt());
    mapPlace_ = AnimationShellOBJObject("map_place.sbj", PlacePlateAt());
    video.SetAnimeBuff(&mapPurpose_);
    video.SetAnimeBuff(&mapPlace_);
    WriteMapCaptions(place, place);
}
