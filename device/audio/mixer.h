#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <span>

#include "device/audio/voice.h"
#include "device/audio_kit.h"

// The voices that are sounding. It is all that the game shares with the sound card's thread, so every
// operation takes its lock. Playbacks that have ended are ignored.
class Mixer {
public:
    void AddVoices(int count);

    // kNoPlayback when every voice is busy.
    PlaybackId Start(const AudioBank& bank, const Cue& cue, float volume);
    void Stop(PlaybackId playback);
    void StopAllOf(const AudioBank& bank);
    void SetVolume(PlaybackId playback, float volume);
    void SetPaused(PlaybackId playback, bool paused);
    bool IsPlaying(PlaybackId playback);

    void SetSuspended(bool suspended);

    // Time passes through Mix while an output is attached, and through Skip while none is.
    void SetAttached(bool attached);
    void Mix(std::span<int16_t> samples);
    void Skip(uint32_t frames);

private:
    void MixBlock(std::span<int16_t> samples);
    void RemoveEnded();

    std::mutex mutex_;
    std::map<PlaybackId, Voice> voices_;
    size_t capacity_ = 0;
    PlaybackId lastPlayback_ = 0;
    bool suspended_ = false;
    bool attached_ = false;
};
