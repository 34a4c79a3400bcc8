#include "src/story/event/map_banner.h"

#include "src/core.h"

namespace {

// From the top of the sub screen.
constexpr int kPlacePlateX = 248;
constexpr Point2D kPlaceTextAt = {476, 19};

// Above its lower edge.
constexpr int kPurposePlateRise = 70;
constexpr int kPurposeTextRise = 52;
constexpr int kJapanesePurposeTextRise = 48;

constexpr int kBehindText = 3;

}  // namespace

MapBanner::~MapBanner() { video.ResetAnimeBuff(); }

void MapBanner::Show(int place) {
    font.ClearFontScreenSub();
    font.colorIndex = kTextBlack;
    video.ResetAnimeBuff();
    if (place == 0) return;

    const int top = GetTopScreen(kSubScreen);
    const int bottom = GetUnderScreen(kSubScreen);
    objTileManager.objPriority = kBehindText;
    mapPurpose_ = AnimationShellOBJObject("map_purpose.sbj", {0, bottom - kPurposePlateRise});
    mapPlace_ = AnimationShellOBJObject("map_place.sbj", {kPlacePlateX, top});
    video.SetAnimeBuff(&mapPurpose_);
    video.SetAnimeBuff(&mapPlace_);

    CRubi rubi;
    font.StringCenterSub(ReadText("/storytext/map%i.txt", place),
                         {.x = kPlaceTextAt.x, .y = top + kPlaceTextAt.y, .rubi = &rubi});
    const int rise = IsJapanese() ? kJapanesePurposeTextRise : kPurposeTextRise;
    font.StringCenterSub(ReadText("/storytext/mt_%i.txt", place), {.y = bottom - rise, .rubi = &rubi});
}
