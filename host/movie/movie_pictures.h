// A movie's pictures, as RGBA of the movie's size.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "host/movie/media_stream.h"

struct SwsContext;

class MoviePictures {
public:
    // Null when the range holds no movie with pictures.
    static std::unique_ptr<MoviePictures> Open(const FileRange& range);

    explicit MoviePictures(std::unique_ptr<MediaStream> stream);
    ~MoviePictures();

    int Width() const { return width_; }
    int Height() const { return height_; }
    int64_t Milliseconds() const { return stream_->MovieMilliseconds(); }

    // Decodes up to this time; true when that changed the picture.
    bool AdvanceTo(int64_t milliseconds);

    // Top row first; empty before the first picture.
    std::span<const uint8_t> Pixels() const { return pixels_; }

private:
    bool Convert(const AVFrame& frame);

    std::unique_ptr<MediaStream> stream_;
    int width_ = 0;
    int height_ = 0;
    const AVFrame* upcoming_ = nullptr;  // decoded, but not due yet
    SwsContext* converter_ = nullptr;
    std::vector<uint8_t> pixels_;
};
