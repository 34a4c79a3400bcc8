/*
 * Decodes a movie's video track up to a given time and keeps the latest picture as packed RGBA.
 * AdvanceTo looks one frame ahead, since only the next frame's timestamp shows whether the current
 * one is still the newest. Frames that are passed over are decoded but not converted. Time is
 * meant to move forward: an earlier time leaves the picture as it is.
 */
#include "host/movie/movie_pictures.h"

extern "C" {
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace {

// Bounds the memory for a picture: 4096 * 4096 * 4 bytes are 64 MiB.
constexpr int kLargestSide = 4096;
constexpr int kPixelSize = 4;
constexpr int kUnchanged = 1 << 16;  // contrast and saturation, in 16.16

using Frame = AvPointer<AVFrame, av_frame_free>;

}  // namespace

std::unique_ptr<MoviePictures> MoviePictures::Open(const FileRange& range) {
    std::unique_ptr<MediaStream> stream = MediaStream::Open(range, AVMEDIA_TYPE_VIDEO);
    const auto fits = [](int side) { return side > 0 && side <= kLargestSide; };
    if (!stream || !fits(stream->Parameters().width) || !fits(stream->Parameters().height)) return nullptr;
    return std::make_unique<MoviePictures>(std::move(stream));
}

MoviePictures::MoviePictures(std::unique_ptr<MediaStream> stream)
    : stream_(std::move(stream)),
      width_(stream_->Parameters().width),
      height_(stream_->Parameters().height) {}

MoviePictures::~MoviePictures() { sws_freeContext(converter_); }

bool MoviePictures::AdvanceTo(int64_t milliseconds) {
    if (!upcoming_) upcoming_ = stream_->NextFrame();

    Frame newest;
    while (upcoming_ && stream_->MillisecondsOf(*upcoming_) <= milliseconds) {
        // The stream reuses its frame, so the next NextFrame would overwrite this one; the clone
        // keeps a reference to the picture. With frames at 0, 33, 67 and 100 ms, a first call for
        // 70 converts the one at 67 and holds back the one at 100.
        newest.reset(av_frame_clone(upcoming_));
        upcoming_ = stream_->NextFrame();
    }
    return newest && Convert(*newest);
}

bool MoviePictures::Convert(const AVFrame& frame) {
    // Reuses the converter while the frame's size and format stay the same, and otherwise frees it
    // and makes another. The output keeps the size found at opening.
    converter_ =
        sws_getCachedContext(converter_, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                             width_, height_, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!converter_) return false;

    const int* coefficients = sws_getCoefficients(frame.colorspace);
    // Video usually leaves out the ends of the value range, while RGBA uses all of it: the 1 asks
    // for full range in the output.
    sws_setColorspaceDetails(converter_, coefficients, frame.color_range == AVCOL_RANGE_JPEG, coefficients, 1,
                             0, kUnchanged, kUnchanged);

    // The converter wants padded rows, and GL packed ones.
    const Frame padded(av_frame_alloc());
    // The frame is blank, so sws_scale_frame allocates its picture.
    if (!padded || sws_scale_frame(converter_, padded.get(), &frame) < 0) return false;
    const int rowSize = width_ * kPixelSize;
    pixels_.resize(static_cast<size_t>(rowSize) * height_);
    av_image_copy_plane(pixels_.data(), rowSize, padded->data[0], padded->linesize[0], rowSize, height_);
    return true;
}
