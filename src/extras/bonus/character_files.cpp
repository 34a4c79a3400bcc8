/*
 * Shows two pages of twenty portraits and, on a click, puts that person's file on the sub screen.
 * Both pages are built in the constructor, and `page_` decides whose buttons are drawn and tested.
 * The first file opened also changes the background of the sub screen; after that, just the
 * picture and the texts are replaced.
 */
#include "src/extras/bonus/character_files.h"

#include <utility>

#include "src/core.h"
#include "src/extras/bonus/option_button.h"
#include "src/extras/named_button.h"
#include "src/extras/rows_of_five.h"

namespace {

constexpr RowsOfFive kGrid = {{74, 104}, {125, 92}};
constexpr Point2D kNextAt = {319, 479};
constexpr Point2D kPreviousAt = {76, 479};

// On the sub screen.
constexpr Point2D kNameAt = {246, 79};
constexpr Point2D kProfileAt = {79, 134};
constexpr int kProfileWidth = 330;
constexpr Point2D kWideProfileAt = {100, 139};  // in Japanese and Korean
constexpr int kWideProfileLeading = 2;

oButtonObject TurnButton(Point2D at, std::string_view name) {
    return NamedButton(
        ButtonNames::OffOn(name),
        {.at = at, .sheet = "omake_btn.spr", .pressedOffset = kOptionShift, .clickSound = kSoundPage});
}

}  // namespace

ChrViewModeObject::ChrViewModeObject()
    : scene_({kOverlayCharacterFiles, "omake_chrmode.bgx", "omake_chrmode_sub.bgx"}),
      backButton_(BackButton(BackButtonPlace())) {
    for (int page = 0; page < std::ssize(pages_); ++page) {
        const Path sheet = Format("chr_file%i.spr", page + 1);
        for (int index = 0; index < kFilesPerPage; ++index) {
            pages_[page].files.Add(OptionButton({.at = kGrid.Place(index, kFilesPerPage),
                                                 .sheet = sheet,
                                                 .animation = index + 1,
                                                 .clickSound = kSoundClick}));
        }
    }
    // Each page holds the one button that leads to the other, so the two are not drawn together.
    pages_[0].turnButton = TurnButton(kNextAt, "next");
    pages_[1].turnButton = TurnButton(kPreviousAt, "mae");
    sound.LoadOtherGroup(kSoundsOfMenus);
}

void ChrViewModeObject::Do() {
    scene_.Run([this] { DrawAll(); }, [this] { return Choose(); });
    scene_.Close();
}

void ChrViewModeObject::DrawAll() {
    for (oButtonObject& file : pages_[page_].files) file.Process();
    pages_[page_].turnButton.Process();
    backButton_.Process();
}

bool ChrViewModeObject::Choose() {
    // The page is turned before the files are tested, so the loop below already looks at the new
    // page.
    if (pages_[page_].turnButton.Clicked()) page_ = 1 - page_;
    for (int index = 0; index < kFilesPerPage; ++index) {
        // File numbers run on across the pages: index 4 on the second page is 20 + 4 + 1 = 25.
        if (pages_[page_].files[index].Clicked()) DoChrView(page_ * kFilesPerPage + index + 1);
    }
    return backButton_.Clicked();
}

void ChrViewModeObject::DoChrView(int file) {
    overlayLayer->SetType(kOverlayCharacterFileOpen);
    // The exchange returns the old value and leaves true behind, so this branch runs for the first
    // file alone.
    if (!std::exchange(fileShown_, true)) {
        bgManager.ClearSub();
        bgManager.LoadSubBGXCache("chr_sub.bgx");
    }
    bgManager.LoadSubBGXCache(Format("chr_data%i.bgx", file), kBG2);
    WriteFile(file);
}

void ChrViewModeObject::WriteFile(int file) {
    const Language language = OS_GetLanguage();
    // Names are numbered from 0 and profiles from 1: file 1 reads n_0.txt and chr1.txt.
    const auto name = ReadText<32>("/otext/n_%i.txt", file - 1);
    const auto profile = ReadText<512>("/otext/chr%i.txt", file);
    font.ClearFontScreenSub();
    font.colorIndex = kTextBlack;

    // In these two, the name is part of the picture.
    if (language != kJapanese && language != kEnglishUS) {
        font.StringCenterSub(name, {.x = kNameAt.x, .y = kNameAt.y, .rubi = &rubi_});
    }
    // Korean passes both tests, so it gets the written name and the wide profile. American English
    // gets neither: no name, and the profile wrapped at kProfileWidth.
    if (language == kJapanese || language == kKorean) {
        font.StringCenterSub(profile, {.x = LeftAt(kWideProfileAt.x),
                                       .y = kWideProfileAt.y,
                                       .extra = kWideProfileLeading,
                                       .rubi = &rubi_});
    } else {
        font.StringQuestion(profile, {.at = kProfileAt, .screen = kSubScreen, .wrap = kProfileWidth});
    }
}
