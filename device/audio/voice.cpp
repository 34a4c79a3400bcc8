#include "device/audio/voice.h"

#include <algorithm>

#include "device/audio_output.h"

using audio_output::kChannels;

void Voice::Skip(uint32_t frames) {
    if (paused_ || ended_) return;
    decoder_.reset();
    const uint64_t target = uint64_t{position_} + frames;
    ended_ = !cue_.loops && target >= cue_.frames;
    position_ = static_cast<uint32_t>(target % cue_.frames);
}

void Voice::AddTo(std::span<float> samples) {
    if (paused_ || ended_) return;
    if (!decoder_) {
        decoder_.emplace(bank_, cue_);
        if (position_ > 0) decoder_->Seek(position_);
    }
    while (samples.size() >= kChannels && !ended_) {
        const size_t wanted = std::min<size_t>(samples.size() / kChannels, cue_.frames - position_);
        const uint32_t decoded = decoder_->AddTo(samples.first(wanted * kChannels), volume_);
        samples = samples.subspan(size_t{decoded} * kChannels);
        position_ += decoded;
        if (decoded == 0 || position_ == cue_.frames) Rewind();
    }
}

void Voice::Rewind() {
    // A loop that gives no sound at all would spin for ever.
    ended_ = !cue_.loops || position_ == 0;
    position_ = 0;
    if (!ended_) decoder_->Seek(0);
}
