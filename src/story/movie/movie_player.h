#pragma once

#include <string_view>

#include "src/story/movie/movie_cues.h"

// Plays the movie that the game state names, with the cues that a script has given it beforehand.
class MovieObject {
public:
    void Init() {}
    void ReInit() {}

    // Both fill the window, use up their cues and leave the screens black.

    // With subtitles and buttons.
    void Do();
    // Without either. Its cues count game frames.
    void DoDualScreen();

    // Cues for the next movie, by its frames. Those that find their list full are ignored.

    void PlayBGMWait(int frame, int fadeFrames, int volume, int sequence);
    void FadeBGMWait(int frame, int fadeFrames, int volume);
    // There is only one sound cue.
    void PlayMovieSound(int frame, int effect);
    // In seconds.
    void SetSubTitle(int text, float start, float length);

    const MovieCues& Cues() const { return cues_; }

    bool skipAllowed = true;  // for the next movie only

private:
    void MODemo_PlayMovieFile(std::string_view path);
    void MODemo_PlayMovieFileDualScreen(std::string_view path);

    MovieCues cues_;
};

extern MovieObject moviePlayer;

// Lets the music die away, plays the current movie, and puts the font's colours back.
void PlayMovieAfterMusic();
