/*
 * Draws the dog from its fitted parts, layer by layer, or as one picture once systemData calls it
 * complete. Parts are added by id first; calls with an id outside the range do nothing.
 */
#include "src/extras/dog/dog_figure.h"

#include "src/core.h"

namespace {

constexpr Point2D kCompleteDogAt = {189, 51};
constexpr int kLayers = 31;

}  // namespace

DogFigure::DogFigure() : completeDog_("dog_gfx.spr", kCompleteDogAt) {}

bool DogFigure::IsPart(int id) const { return InRange(id, 1, std::ssize(parts_)); }

void DogFigure::AddPart(int id, Point2D at, int layer, Point2D flyTo) {
    if (IsPart(id)) parts_[id - 1] = {AnimationShellObject("dogp.spr", at, id), layer, To16Bits(flyTo)};
}

Point2D DogFigure::FlightTarget(int id) const { return IsPart(id) ? parts_[id - 1].flyTo : Point2D{}; }

void DogFigure::SetAlpha(int id, int alpha) {
    if (IsPart(id)) parts_[id - 1].alpha = alpha;
}

void DogFigure::Draw() {
    if (systemData->DogComplete()) {
        completeDog_.Play();
        return;
    }
    // Layers 0 to 30 are drawn from back to front, and within a layer a higher id covers a lower
    // one. A part given layer 31 or more would not appear.
    for (int layer = 0; layer < kLayers; ++layer) {
        for (int index = 0; index < std::ssize(parts_); ++index) {
            Part& part = parts_[index];
            // The saved flags count from 0, so index 4 is the part with id 5.
            const bool shown = systemData->GetSetDogPart(index) || part.alpha != kOpaque;
            if (shown && part.layer == layer) part.picture.Play(part.alpha);
        }
    }
}
