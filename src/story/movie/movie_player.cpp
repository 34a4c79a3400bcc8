#include "src/story/movie/movie_player.h"

MovieObject moviePlayer;

void MovieObject::PlayBGMWait(int frame, int fadeFrames, int volume, int sequence) {
    cues_.music.Add({frame, fadeFrames, volume, sequence});
}

void MovieObject::FadeBGMWait(int frame, int fadeFrames, int volume) {
    PlayBGMWait(frame, fadeFrames, volume, MovieCues::kNone);
}

void MovieObject::PlayMovieSound(int frame, int effect) { cues_.soundCue = {frame, effect}; }

void MovieObject::SetSubTitle(int text, float start, float length) {
    cues_.subtitles.Add({text, start, start + length});
}
