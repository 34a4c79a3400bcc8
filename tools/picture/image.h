#pragma once

#include "tools/bytes.h"
#include "tools/picture/picture.h"

// Pixels as red, green, blue and alpha bytes, not premultiplied, row by row from the top.
class Image {
public:
    static constexpr int kMaxSide = 4096;

    // Transparent.
    Image(int width, int height);

    // Throws SourceError, at `where`, when the SVG is malformed.
    static Image Render(const Picture& picture, const Location& where);

    // The whole pixels that a side of a picture needs. Fails above kMaxSide.
    static int PixelsFor(double length, const Location& where);

    int Width() const { return width_; }
    int Height() const { return height_; }
    uint8_t Alpha(int x, int y) const { return pixels_[Offset(x, y) + 3]; }

    // The other image must fit.
    void Paste(const Image& other, int x, int y);

    Bytes EncodePng() const;

private:
    static constexpr size_t kChannels = 4;

    size_t Offset(int x, int y) const { return (static_cast<size_t>(y) * width_ + x) * kChannels; }
    void ConvertFromCairo();

    int width_ = 0;
    int height_ = 0;
    Bytes pixels_;
};
