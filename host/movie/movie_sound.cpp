/*
 * Decodes a movie's sound track, resamples it to the output's format and adds it to a buffer that
 * may already hold other sound. Mix compares the samples taken so far with the movie's clock, then
 * draws on Take, which has DecodeFrame refill the store when it runs empty. Positions count the
 * samples of all channels.
 */
#include "host/movie/movie_sound.h"

#include <algorithm>
#include <cstring>

#include "device/audio_output.h"

namespace {

constexpr int64_t kSamplesPerMillisecond = audio_output::kSampleRate / 1000 * audio_output::kChannels;
constexpr int64_t kLargestDrift = 200 * kSamplesPerMillisecond;

}  // namespace

std::unique_ptr<MovieSound> MovieSound::Open(const FileRange& range) {
    std::unique_ptr<MediaStream> stream = MediaStream::Open(range, AVMEDIA_TYPE_AUDIO);
    return stream ? std::make_unique<MovieSound>(std::move(stream)) : nullptr;
}

void MovieSound::Mix(std::span<int16_t> samples, float volume, int64_t movieMilliseconds) {
    const int64_t due = movieMilliseconds * kSamplesPerMillisecond;
    // Too far ahead: the buffer stays as it is until the clock catches up. Within 200 ms either
    // way the sound simply runs on.
    if (position_ > due + kLargestDrift) return;
    if (position_ < due - kLargestDrift) {
        while (position_ < due && !Take(due - position_).empty()) continue;
    }

    for (auto out = samples.begin(); out != samples.end();) {
        const std::span<const int16_t> sound = Take(samples.end() - out);
        if (sound.empty()) return;
        out = std::transform(sound.begin(), sound.end(), out, out, [&](int16_t own, int16_t other) {
            return static_cast<int16_t>(
                std::clamp(other + static_cast<int>(own * volume), INT16_MIN, INT16_MAX));
        });
    }
}

std::span<const int16_t> MovieSound::Take(size_t count) {
    // A decoded frame may yield no samples, so one attempt is not enough. The result points into
    // decoded_ and holds until the next frame is decoded.
    while (unplayed_.empty()) {
        if (!DecodeFrame()) return {};
    }
    const std::span<const int16_t> taken = unplayed_.first(std::min(count, unplayed_.size()));
    unplayed_ = unplayed_.subspan(taken.size());
    position_ += std::ssize(taken);
    return taken;
}

bool MovieSound::DecodeFrame() {
    const AVFrame* frame = stream_->NextFrame();
    if (!frame) return false;

    // Clears the last result, so that the resampler allocates a buffer of the right size. This
    // also resets the format fields, which is why they are set for each frame.
    av_frame_unref(resampled_.get());
    resampled_->format = AV_SAMPLE_FMT_S16;
    resampled_->sample_rate = audio_output::kSampleRate;
    av_channel_layout_default(&resampled_->ch_layout, audio_output::kChannels);
    if (swr_convert_frame(resampler_.get(), resampled_.get(), frame) < 0) {
        swr_close(resampler_.get());  // the format has changed; the next frame sets it anew
        // This frame is lost, but true lets Take go on to the next.
        return true;
    }

    decoded_.resize(static_cast<size_t>(resampled_->nb_samples) * audio_output::kChannels);
    if (!decoded_.empty()) {
        std::memcpy(decoded_.data(), resampled_->data[0], std::span(decoded_).size_bytes());
    }
    unplayed_ = decoded_;
    return true;
}
