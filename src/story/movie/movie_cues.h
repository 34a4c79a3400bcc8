#pragma once

#include "src/fixed_vector.h"

// What a script has arranged to happen during the next movie.
struct MovieCues {
    static constexpr int kFramesPerSecond = 24;
    static constexpr int kNone = -1;

    struct MusicCue {
        int frame = kNone;   // kNone once it has applied
        int fadeFrames = 0;  // game frames
        int volume = 0;
        int sequence = kNone;  // the music to start first
    };
    struct SoundCue {
        int frame = kNone;
        int sound = kNone;
    };
    struct Subtitle {
        int text = kNone;
        float start = 0;  // seconds
        float end = 0;
    };

    // Applies the first music cue that is due at this frame, and the sound cue if that is.
    void PlayDue(int frame);

    // The music cues and the sound cue.
    void ClearSounds();
    void Clear();

    FixedVector<MusicCue, 6> music;
    SoundCue soundCue;
    FixedVector<Subtitle, 14> subtitles;
};
