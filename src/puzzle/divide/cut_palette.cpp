/*
 * Offers text colours as a set of buttons and moves a sprite to the chosen one. A button's index
 * is also its swatch's index, which ties together the place, the colour and the click.
 */
#include "src/puzzle/divide/cut_palette.h"

#include "src/text/font.h"

namespace {

struct Swatch {
    Point2D at;
    TextColor color = kTextBlack;
};

constexpr Swatch kSwatches[] = {
    {{568, 251}, kTextRed}, {{628, 251}, kTextGreen}, {{568, 311}, kTextCyan}, {{628, 311}, kTextBlack}};
constexpr int kSwatchSize = 40;
constexpr int kSoundColorChosen = 227;

}  // namespace

// The sprite starts on the first swatch, red, before anything is clicked.
CutPalette::CutPalette() : paletteSprite_("q86_pal.spr", kSwatches[0].at) {
    for (size_t i = 0; i < colourButtons_.size(); ++i) {
        const Point2D at = kSwatches[i].at;
        colourButtons_[i] = oButtonObject({at.x, at.y, kSwatchSize, kSwatchSize}, kSoundColorChosen);
    }
}

std::optional<int> CutPalette::TakeChoice() {
    const std::optional<int> clicked = FirstClicked(colourButtons_);
    if (!clicked) return std::nullopt;
    // A click on button 1 moves the sprite to (628, 251) and returns green.
    paletteSprite_.Position(kSwatches[*clicked].at);
    return kSwatches[*clicked].color;
}

void CutPalette::Process() {
    paletteSprite_.Play();
    for (oButtonObject& button : colourButtons_) button.Process();
}
