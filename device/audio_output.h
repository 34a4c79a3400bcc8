// The host's side of the audio kit: where the mixed sound goes.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace audio_output {

inline constexpr int kSampleRate = 48000;
inline constexpr int kChannels = 2;

// While attached, sounds advance only through Mix. Detached, as at first, each server call advances
// them by 1/60 s, so that a run repeats exactly.
void SetAttached(bool attached);

// Fills interleaved stereo samples with the next stretch of sound. May be called from any thread.
void Mix(std::span<int16_t> samples);

// Told about cues, on the thread that asks for them.
struct CueListener {
    std::function<void(std::string_view name)> started;
    std::function<void(std::string_view name)> missing;
};
void SetCueListener(CueListener listener);

}  // namespace audio_output
