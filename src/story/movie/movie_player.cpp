/*
 * Plays one movie and returns when it has ended or been skipped. Scripts first store cues in
 * cues_, which the next playback applies; systemData->movieNumber picks the file. Do and
 * DoDualScreen run their loops inside ShowFullScreen, which sets up the view and darkens it again.
 * The first loop takes its frame number from the playback position, the second counts its own
 * passes.
 */
#include "src/story/movie/movie_player.h"

#include "platform/bridges/movie.h"
#include "platform/bridges/ui.h"
#include "platform/sound.h"
#include "src/core.h"
#include "src/story/movie/movie_controls.h"
#include "src/story/movie/movie_subtitles.h"

namespace {

constexpr int kMusicFadeFrames = 60;

// The two-screen form is bright from its first frame on.
enum class Start { FadeIn, Bright };

template <typename Play>
void ShowFullScreen(Start start, Play&& play) {
    const ScopedOverlay overlay(kOverlayNone);
    UI_SetIdleTimerDisabled(true);
    video.SetFullscreenViewSize();
    if (start == Start::FadeIn) {
        draw.FadeInOnly();
    } else {
        draw.SetBothBrightness(0);
    }

    play();

    // Black comes before the change of size, so that the switch is not seen.
    draw.SetBothBrightness(kBrightnessBlack);
    video.SetViewSize();
    UI_SetIdleTimerDisabled(false);
}

void NextFrame() {
    video.VSyncProcess();
    systemDS.PreFrameProcess();
}

}  // namespace

MovieObject moviePlayer;

void MovieObject::Do() {
    ShowFullScreen(Start::FadeIn,
                   [this] { MODemo_PlayMovieFile(Format("/video/m%i.mp4", systemData->movieNumber)); });
}

void MovieObject::DoDualScreen() {
    ShowFullScreen(Start::Bright, [this] {
        MODemo_PlayMovieFileDualScreen(Format("/video/em%i.mp4", systemData->movieNumber));
    });
}

void MovieObject::MODemo_PlayMovieFile(std::string_view path) {
    G3X_Reset();
    MovieSubtitles subtitles(systemData->movieNumber, cues_.subtitles);
    MovieControls controls(skipAllowed);

    MO_PlayMovie(path);
    for (int frame = 0; MO_GetState();) {
        NextFrame();
        // Subtitles are written anew in each pass, so the old ones have to go first.
        font.ClearFontScreenMain();
        GX_SetViewRotate(kMainScreen, systemData->movieRotate);
        const ViewportInfo view = GX_GetViewport();

        // Leaves before further cues apply. What follows the loop serves a skipped movie and a
        // finished one alike.
        if (controls.Process(view.logical)) break;
        subtitles.Draw(frame, view);
        // A position of 2.5 seconds gives frame 60. Draw, further up, thus works with the number
        // from the pass before.
        frame = ToInt(MO_GetPosition() * MovieCues::kFramesPerSecond);
        cues_.PlayDue(frame);
    }
    GX_SetViewRotate(kMainScreen, false);
    MO_StopMovie();

    cues_.Clear();
    skipAllowed = true;
    font.colorIndex = kTextBlack;
    font.rubyColorIndex = kTextRuby;
}

void MovieObject::MODemo_PlayMovieFileDualScreen(std::string_view path) {
    G3X_Reset();
    MO_PlayMovie(path);
    for (int frame = 1; MO_GetState(); ++frame) {
        NextFrame();
        cues_.PlayDue(frame);
    }
    MO_StopMovie();
    // Subtitles and skipAllowed keep their values here, as this form uses neither.
    cues_.ClearSounds();
}

void MovieObject::PlayBGMWait(int frame, int fadeFrames, int volume, int sequence) {
    cues_.music.Add({frame, fadeFrames, volume, sequence});
}

void MovieObject::FadeBGMWait(int frame, int fadeFrames, int volume) {
    // Without a sequence, PlayDue starts no music and only changes the volume.
    PlayBGMWait(frame, fadeFrames, volume, MovieCues::kNone);
}

void MovieObject::PlayMovieSound(int frame, int effect) { cues_.soundCue = {frame, effect}; }

void MovieObject::SetSubTitle(int text, float start, float length) {
    // Stored as start and end: 10 and a length of 2.5 become 10 and 12.5.
    cues_.subtitles.Add({text, start, start + length});
}

void PlayMovieAfterMusic() {
    sound.FadeOutStream();
    // Gives the music 60 frames to fade before StopSeq ends it.
    video.WaitVSync(kMusicFadeFrames);
    sound.StopSeq();
    video.WaitVSync(kMusicFadeFrames);
    SND_CaptureStopOutputEffect();
    moviePlayer.Do();
    font.FixScreenMovie();
    font.InitColors();
    sound.RestartEffect();
}
