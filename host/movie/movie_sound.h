// A movie's sound, in the audio output's format.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "host/movie/media_stream.h"

extern "C" {
#include <libswresample/swresample.h>
}

class MovieSound {
public:
    // Null for a silent movie.
    static std::unique_ptr<MovieSound> Open(const FileRange& range);

    explicit MovieSound(std::unique_ptr<MediaStream> stream) : stream_(std::move(stream)) {}

    // Adds the next stretch of sound. The sound card and the movie's clock run apart in fast mode and on a
    // slow machine; the sound then skips or waits.
    void Mix(std::span<int16_t> samples, float volume, int64_t movieMilliseconds);

private:
    // Up to `count` of the next samples; none at the end.
    std::span<const int16_t> Take(size_t count);
    bool DecodeFrame();

    std::unique_ptr<MediaStream> stream_;
    AvPointer<SwrContext, swr_free> resampler_{swr_alloc()};
    AvPointer<AVFrame, av_frame_free> resampled_{av_frame_alloc()};
    std::vector<int16_t> decoded_;
    std::span<const int16_t> unplayed_;  // the rest of decoded_
    int64_t position_ = 0;               // in samples
};
