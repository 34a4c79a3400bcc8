/*
 * Draws a band at the top and one at the bottom, with pictures chosen by the band's id and heights
 * by the game mode. Process loads what is lacking before it draws, so the handles may be freed
 * between frames. It also loads before it looks at the overlay, and so the sheets are there even
 * while the bands stay hidden.
 */
#include "src/widgets/band.h"

#include "platform/display/view.h"
#include "src/graphics/overlay.h"
#include "src/state/system_data.h"
#include "src/text/format.h"

namespace {

constexpr int kTopY = -64;
constexpr int kKeeperTopY = -32;
constexpr int kBottomY = 576;
constexpr int kRaisedBottomY = 548;

// The sub screen's height in the tallest windows, which alone reach the bottom band.
constexpr int kTallSubHeight = 632;

}  // namespace

std::unique_ptr<oBandObject> extraBand;

template <typename Handle>
void oBandObject::Band<Handle>::Load(std::string_view sheet, int y) {
    // Loads again only after a reset or when a sheet that was there has gone; a sheet that never
    // loaded is not tried in every frame. `y` counts only when a load happens.
    if (handle && (handle->Sheet() || !hadSheet)) return;
    handle.emplace(sheet, Point2D{0, y}, 0);
    hadSheet = handle->Sheet() != nullptr;
    // The new handle has not been given this id's animation yet, so Select must look it up again.
    shownId = kBandNone;
}

// Not every id has both pictures.
template <typename Handle>
void oBandObject::Band<Handle>::Select(std::string_view nameFormat, int id) {
    if (id != shownId) handle->Select(handle->Find(Format(nameFormat, id)));
    shownId = id;
}

void oBandObject::SetBandID(int id) {
    bandId_ = id;
    if (id == kBandNone) DeleteGfx();
}

void oBandObject::Process() {
    if (bandId_ == kBandNone) return;

    const bool keeper = systemData->GameMode == Mode::KeeperMode;
    const bool letter = systemData->GameMode == Mode::TamoLetter;
    topBand_.Load("safe_frame_top.spr", keeper ? kKeeperTopY : kTopY);
    bottomBand_.Load("safe_frame_bottom.spr", keeper || letter ? kRaisedBottomY : kBottomY);
    if (bandId_ != kBandOpening && overlayLayer->Type() == kOverlayNone) return;

    topBand_.Select("top_%d", bandId_);
    topBand_.handle->Play();
    bottomBand_.Select("bottom_%d", bandId_);
    if (GX_GetViewport(kSubScreen).logical.h >= kTallSubHeight) bottomBand_.handle->Play();
}

void oBandObject::DeleteGfx() {
    topBand_.handle.reset();
    bottomBand_.handle.reset();
}
