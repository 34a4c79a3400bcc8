/*
 * Plays the chosen tracks until the back button is clicked. A choice goes through title, fade,
 * stop, load and start in one call from Choose, so no other choice is handled meanwhile. `track_`
 * is empty until the first choice, which keeps the number hidden and tells ShowTitle to change the
 * background of the sub screen.
 */
#include "src/extras/bonus/music_player.h"

#include "src/core.h"
#include "src/extras/bonus/option_button.h"
#include "src/extras/rows_of_five.h"

namespace {

// The music of each track.
constexpr int kTracks[] = {9, 17, 1, 2, 3, 4, 5, 14, 6, 8, 13, 10, 7, 12, 15, 11, 16, 18, 19};
constexpr int kTrackCount = std::size(kTracks);

// Nineteen tracks fill three rows of five and leave four over. 136 is 74 plus about half of 125,
// which centres those four.
constexpr RowsOfFive kGrid = {.first = {74, 99}, .pitch = {125, 95}, .shortRowX = 136};

// On the sub screen.
constexpr Point2D kNumberAt = {79, 59};
constexpr int kTitleY = 421;

constexpr int kSoundTrack = 23;

// In frames.
constexpr int kTrackFade = 31;
constexpr int kTrackStop = 1;
constexpr int kBetweenTracks = 2;

}  // namespace

MusicModeObject::MusicModeObject()
    : scene_({kOverlayMusic, "musicmode_bg.bgx", "omake_musicmode_sub.bgx"}),
      backButton_(BackButton(BackButtonPlace())),
      trackNumber_("omake_music_num.sbj", kNumberAt) {
    for (int index = 0; index < kTrackCount; ++index) {
        buttons_.Add(OptionButton({.at = kGrid.Place(index, kTrackCount),
                                   .sheet = "omake_music.spr",
                                   .animation = index + 1,
                                   .clickSound = kSoundTrack}));
    }
    MenuScene::StopMenuMusic();
    sound.LoadOtherGroup(kSoundsOfMenus);
    sound.LoadBGMDirect(kMusicTitle);
}

void MusicModeObject::Do() {
    scene_.Run([this] { DrawAll(); }, [this] { return Choose(); });
    scene_.Close();
}

void MusicModeObject::DrawAll() {
    if (track_) {
        trackNumber_.Select(*track_);
        trackNumber_.Play();
    }
    backButton_.Process();
    for (oButtonObject& button : buttons_) button.Process();
}

bool MusicModeObject::Choose() {
    if (const std::optional<int> clicked = FirstClicked(buttons_)) SelectMusic(*clicked + 1);
    return backButton_.Clicked();
}

void MusicModeObject::SelectMusic(int track) {
    // Has to come before `track_` is set, because ShowTitle loads its background only while that
    // is empty.
    ShowTitle(track);
    sound.FadeOutBGMSystem();
    track_ = track;
    // One frame with the new number, drawn before the waits below, which do not call DrawAll.
    RunFrame([this] { DrawAll(); });
    video.WaitVSync(kTrackFade);
    sound.StopSeq(kTrackStop);
    video.WaitVSync(kBetweenTracks);

    // Tracks count from 1 and the table from 0: track 8 plays music 14.
    const int music = kTracks[track - 1];
    sound.ForceBGMLoad();
    sound.LoadBGMDirect(music);
    sound.LoadOtherGroup(kSoundsOfMenus);
    sound.PlaySeq(music);
}

void MusicModeObject::ShowTitle(int track) {
    overlayLayer->SetType(kOverlayMusicChosen);
    if (!track_) bgManager.LoadSubBGXCache("musicmode_sub.bgx");
    font.ClearFontScreenSub();
    font.StringCenterSub(ReadText<64>("/otext/music%i.txt", track), {.y = kTitleY, .rubi = &rubi_});
}
