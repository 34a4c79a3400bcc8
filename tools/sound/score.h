// A sound as its source describes it. Times are in seconds, pitches in semitones with A4 at 69.
#pragma once

#include <string>
#include <vector>

struct Timbre {
    std::vector<double> harmonics = {1};  // the strength of each, the fundamental first
    double noise = 0;                     // the share of noise around the pitch
    double mellow = 0;                    // the time in which the overtones fade; 0 keeps them
    double vibrato = 0;                   // semitones

    double attack = 0;
    double decay = 0;  // the time in which a held note falls to `sustain`
    double sustain = 0;
    double release = 0;
};

struct Note {
    double start = 0;
    double length = 0;  // without the release
    double pitch = 0;
    double endPitch = 0;
};

struct Part {
    Timbre timbre;
    double gain = 1;
    std::vector<Note> notes;
};

struct Score {
    std::string name;
    bool loops = false;
    double length = 0;  // without what rings on, which a loop plays over its own beginning
    double level = 0;   // of the loudest sample
    double echo = 0;
    std::vector<Part> parts;

    // Differs for any two scores that differ.
    std::string Recipe() const;
};
