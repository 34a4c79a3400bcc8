// Makes an MP4 file of stills, with the program ffmpeg.
#pragma once

#include <vector>

#include "platform/geometry.h"
#include "tools/bytes.h"

struct Shot {
    Bytes still;         // a PNG at least as large as the movie
    int frames = 0;      // until the next shot begins to show
    int fadeFrames = 0;  // at its beginning, over the shot before it or over black
    Point2D from;        // where in the still the movie's top-left corner is, at first and at last
    Point2D to;
};

struct Film {
    static constexpr int kFramesPerSecond = 24;

    Point2D size;
    std::vector<Shot> shots;
    Bytes sound;  // an Ogg Vorbis file, or empty
    bool soundLoops = false;
};

// Throws std::runtime_error when ffmpeg fails.
Bytes EncodeMovie(const Film& film);
