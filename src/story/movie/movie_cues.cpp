#include "src/story/movie/movie_cues.h"

void MovieCues::ClearSounds() {
    music.clear();
    soundCue = {};
}

void MovieCues::Clear() {
    ClearSounds();
    subtitles.clear();
}
