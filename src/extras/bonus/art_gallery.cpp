/*
 * Pages through the pictures with two step buttons until the back button is clicked. Load makes
 * the whole change to a picture, with its number, background, title and description, and the
 * constructor uses it for the first one too. The frames in between draw just the buttons and the
 * page number, since the texts stay until the next Load clears them.
 */
#include "src/extras/bonus/art_gallery.h"

#include "src/core.h"
#include "src/extras/bonus/option_button.h"

namespace {

// The event background of each picture.
constexpr int kBackgrounds[] = {114, 115, 180, 147, 113, 117, 116, 143, 154, 132,
                                120, 121, 131, 188, 125, 163, 123, 186, 181, 182};
// Taken from the table, so a new entry there also lengthens the round. It then needs a title and a
// description text of its own.
constexpr int kPictureCount = std::size(kBackgrounds);
constexpr int kFirstPicture = 1;

constexpr Point2D kPreviousAt = {201, 406};
constexpr Point2D kNextAt = {406, 406};
constexpr NumberField kPageNumber = {.at = {86, 121}, .places = 2, .spacing = 15, .leadingZeros = true};
constexpr int kTitleY = 134;
constexpr Point2D kDescriptionAt = {100, 199};
constexpr int kDescriptionLeading = 2;
constexpr int kTextWidth = 568;

// Pictures count from 1 and the table from 0, so picture 4 is ebg_147.bgx.
Path PictureBackground(int picture) { return Format("ebg_%d.bgx", kBackgrounds[picture - 1]); }

oButtonObject StepButton(Point2D at, std::string_view animation) {
    return OptionButton(
        {.at = at, .sheet = "artmode_btn.spr", .animation = animation, .clickSound = kSoundPage});
}

}  // namespace

ArtModeObject::ArtModeObject()
    : scene_({kOverlayArt, "artmode_bg.bgx", PictureBackground(kFirstPicture)}),
      backButton_(BackButton(BackButtonPlace())),
      previousButton_(StepButton(kPreviousAt, "mae")),
      nextButton_(StepButton(kNextAt, "next")) {
    sound.LoadOtherGroup(kSoundsOfMenus);
    Load(kFirstPicture);
}

void ArtModeObject::Do() {
    scene_.Run([this] { DrawAll(); }, [this] { return Choose(); });
    scene_.Close();
}

void ArtModeObject::DrawAll() {
    previousButton_.Process();
    nextButton_.Process();
    backButton_.Process();
    DrawNumber(numberSprite_, picture_, kPageNumber);
}

bool ArtModeObject::Choose() {
    // The steps wrap round: back from 1 leads to 20, and on from 20 leads to 1.
    if (previousButton_.Clicked()) Load(picture_ == kFirstPicture ? kPictureCount : picture_ - 1);
    if (nextButton_.Clicked()) Load(picture_ == kPictureCount ? kFirstPicture : picture_ + 1);
    return backButton_.Clicked();
}

void ArtModeObject::Load(int picture) {
    picture_ = picture;
    bgManager.LoadSubBGXCache(PictureBackground(picture));

    // Holds for both texts below and is put back when Load returns.
    const ScopedValue wrap(font.wrapWidth, kTextWidth);
    font.ClearFontScreenMain();
    font.StringCenter(ReadText<128>("/otext/art_t%i.txt", picture), {.y = kTitleY, .rubi = &rubi_});
    font.StringCenter(
        ReadText<1024>("/otext/art_d%i.txt", picture),
        {.x = LeftAt(kDescriptionAt.x), .y = kDescriptionAt.y, .extra = kDescriptionLeading, .rubi = &rubi_});
}
