#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "device/audio/bank.h"
#include "device/audio/decoder.h"

// One playback of a cue. Nothing is decoded until it is mixed.
class Voice {
public:
    Voice(const AudioBank& bank, const Cue& cue, float volume) : bank_(bank), cue_(cue), volume_(volume) {}

    const AudioBank& Bank() const { return bank_; }
    bool Ended() const { return ended_; }

    void SetVolume(float volume) { volume_ = volume; }
    void SetPaused(bool paused) { paused_ = paused; }

    // Advances unheard.
    void Skip(uint32_t frames);

    // Advances by the length of these interleaved stereo samples, adding its sound to them.
    void AddTo(std::span<float> samples);

private:
    void Rewind();

    const AudioBank& bank_;
    const Cue& cue_;
    float volume_ = 0;
    bool paused_ = false;
    bool ended_ = false;
    uint32_t position_ = 0;           // in frames; below the cue's length until the voice ends
    std::optional<Decoder> decoder_;  // stands at position_
};
