#include "device/audio/mixer.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "device/audio_output.h"

namespace {

constexpr size_t kBlockSize = 512 * audio_output::kChannels;

int16_t Quantize(float sample) {
    if (std::isnan(sample)) return 0;
    return static_cast<int16_t>(std::lrint(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX));
}

}  // namespace

void Mixer::AddVoices(int count) {
    const std::lock_guard lock(mutex_);
    capacity_ += std::max(count, 0);
}

PlaybackId Mixer::Start(const AudioBank& bank, const Cue& cue, float volume) {
    const std::lock_guard lock(mutex_);
    if (voices_.size() >= capacity_) return kNoPlayback;
    lastPlayback_ = lastPlayback_ % INT_MAX + 1;
    voices_.try_emplace(lastPlayback_, bank, cue, volume);
    return lastPlayback_;
}

void Mixer::Stop(PlaybackId playback) {
    const std::lock_guard lock(mutex_);
    voices_.erase(playback);
}

void Mixer::StopAllOf(const AudioBank& bank) {
    const std::lock_guard lock(mutex_);
    std::erase_if(voices_, [&](const auto& entry) { return &entry.second.Bank() == &bank; });
}

void Mixer::SetVolume(PlaybackId playback, float volume) {
    const std::lock_guard lock(mutex_);
    if (voices_.contains(playback)) voices_.at(playback).SetVolume(volume);
}

void Mixer::SetPaused(PlaybackId playback, bool paused) {
    const std::lock_guard lock(mutex_);
    if (voices_.contains(playback)) voices_.at(playback).SetPaused(paused);
}

bool Mixer::IsPlaying(PlaybackId playback) {
    const std::lock_guard lock(mutex_);
    return voices_.contains(playback);
}

void Mixer::SetSuspended(bool suspended) {
    const std::lock_guard lock(mutex_);
    suspended_ = suspended;
}

void Mixer::SetAttached(bool attached) {
    const std::lock_guard lock(mutex_);
    attached_ = attached;
}

void Mixer::Mix(std::span<int16_t> samples) {
    // Block by block, so that the game never waits long for the lock.
    for (size_t start = 0; start < samples.size(); start += kBlockSize) {
        MixBlock(samples.subspan(start, std::min(kBlockSize, samples.size() - start)));
    }
}

void Mixer::Skip(uint32_t frames) {
    const std::lock_guard lock(mutex_);
    if (attached_ || suspended_) return;
    for (auto& [playback, voice] : voices_) voice.Skip(frames);
    RemoveEnded();
}

void Mixer::MixBlock(std::span<int16_t> samples) {
    std::array<float, kBlockSize> storage{};
    const std::span sum = std::span(storage).first(samples.size());
    if (const std::lock_guard lock(mutex_); attached_ && !suspended_) {
        for (auto& [playback, voice] : voices_) voice.AddTo(sum);
        RemoveEnded();
    }
    std::ranges::transform(sum, samples.begin(), Quantize);
}

void Mixer::RemoveEnded() {
    std::erase_if(voices_, [](const auto& entry) { return entry.second.Ended(); });
}
