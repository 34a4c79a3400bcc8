/*
 * Shows the movies as buttons and leaves with the next mode set. A click does not play the movie
 * here: it stores the number, asks for the movie mode and names this screen as the one to come
 * back to. The back button leads to the bonus menu instead.
 */
#include "src/extras/bonus/movie_viewer.h"

#include "src/core.h"
#include "src/extras/bonus/option_button.h"
#include "src/extras/rows_of_five.h"
#include "src/script/movie_cues.h"

namespace {

// In the story's order.
constexpr int kMovies[] = {17, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18};
constexpr int kMovieCount = std::size(kMovies);

// Eighteen movies fill three rows of five and leave three over. 198 is 73 + 125, one column in,
// which centres those three.
constexpr RowsOfFive kGrid = {.first = {73, 94}, .pitch = {125, 97}, .shortRowX = 198};

constexpr int kMusicFadeFrames = 10;

}  // namespace

// `darkness_` is declared before `scene_`, so this runs before the scene is made and before Show
// is called.
MovieViewModeObject::Darkness::Darkness() {
    draw.SetBrightness(kBrightnessBlack);
    draw.SetSubBrightness(kBrightnessBlack);
}

MovieViewModeObject::MovieViewModeObject() {
    MenuScene::Show({kOverlayMovies, "omake_moviemode.bgx", "omake_moviemode_sub.bgx"});

    backButton_ = BackButton(BackButtonPlace());
    for (int index = 0; index < kMovieCount; ++index) {
        buttons_.Add(OptionButton({.at = kGrid.Place(index, kMovieCount),
                                   .sheet = "movie_file1.spr",
                                   .animation = kMovies[index],
                                   .clickSound = kSoundClick}));
    }
    MenuScene::PlayMenuMusic();
}

void MovieViewModeObject::Do() {
    scene_.Run([this] { DrawAll(); }, [this] { return Choose(); });
    scene_.Close();
}

void MovieViewModeObject::DrawAll() {
    for (oButtonObject& button : buttons_) button.Process();
    backButton_.Process();
}

bool MovieViewModeObject::Choose() {
    if (const std::optional<int> clicked = FirstClicked(buttons_)) {
        // A button's place is not its movie's number: the first button stands for movie 17.
        DoMovieView(kMovies[*clicked]);
        return true;
    }
    if (!backButton_.Clicked()) return false;
    systemData->GameMode = Mode::OmakeMode;
    return true;
}

void MovieViewModeObject::DoMovieView(int movie) {
    LoadMovieCues(movie);
    systemData->GameMode = Mode::EventMovie;
    systemData->movieNumber = movie;
    systemData->nextGameMode = Mode::MovieViewMode;

    sound.FadeOutBGM();
    // Gives the fade its ten frames; stopping at once would cut it off.
    video.WaitVSync(kMusicFadeFrames);
    sound.StopSeq();
    sound.ForceBGMLoad();
}
