/*
 * Places two captions and their plates on the sub screen, the place against its upper edge and the
 * purpose against its lower one. Both edges are read at each call, so positions follow the window.
 */
#include "src/story/map_captions.h"

#include "src/core.h"

namespace {

// From the top of the sub screen.
constexpr int kPlacePlateX = 248;
constexpr Point2D kPlaceTextAt = {476, 19};

// Above its lower edge.
constexpr int kPurposePlateRise = 70;
constexpr int kPurposeTextRise = 52;
constexpr int kJapanesePurposeTextRise = 48;

}  // namespace

Point2D PlacePlateAt() { return {kPlacePlateX, GetTopScreen(kSubScreen)}; }

Point2D PurposePlateAt() { return {0, GetUnderScreen(kSubScreen) - kPurposePlateRise}; }

void WriteMapCaptions(int place, int purpose) {
    CRubi rubi;
    font.StringCenterSub(
        ReadText("/storytext/map%i.txt", place),
        {.x = kPlaceTextAt.x, .y = GetTopScreen(kSubScreen) + kPlaceTextAt.y, .rubi = &rubi});
    // Counted up from the lower edge, so the smaller rise stands lower: 70 - 48 = 22 below the
    // plate's position in Japanese, otherwise 18.
    const int rise = IsJapanese() ? kJapanesePurposeTextRise : kPurposeTextRise;
    font.StringCenterSub(ReadText("/storytext/mt_%i.txt", purpose),
                         {.y = GetUnderScreen(kSubScreen) - rise, .rubi = &rubi});
}
