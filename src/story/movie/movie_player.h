#pragma once

#include "src/story/movie/movie_cues.h"

// The movie player.
class MovieObject {
public:
    void Init() {}
    void ReInit() {}

    // Cues for the next movie, by its frames. Those that find their list full are ignored.

    void PlayBGMWait(int frame, int fadeFrames, int volume, int sequence);
    void FadeBGMWait(int frame, int fadeFrames, int volume);
    // There is only one sound cue.
    void PlayMovieSound(int frame, int effect);
    // In seconds.
    void SetSubTitle(int text, float start, float length);

    const MovieCues& Cues() const { return cues_; }

    bool skipAllowed = true;

private:
    MovieCues cues_;
};

extern MovieObject moviePlayer;
