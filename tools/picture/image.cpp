/*
 * Renders SVG into pixels with librsvg and Cairo, and writes them as PNG with libpng. Render lets
 * Cairo draw straight into the image's own buffer and then converts that buffer in place, so the
 * premultiplied words exist only within Render. Alpha, Paste and EncodePng rely on the converted
 * bytes.
 */
#include "tools/picture/image.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "tools/owned.h"
#include "tools/source/expression.h"

#ifdef __SANITIZE_ADDRESS__
// Fontconfig links its caches by offsets, which the leak checker cannot follow.
extern "C" [[gnu::weak]] const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace {

std::string Document(const Picture& picture, Extent pixels) {
    // The document has the size of the whole pixels, not of the picture, so one unit stays one
    // pixel: a picture 10.5 wide is drawn into 11 pixels without being stretched.
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'"
           " font-family='DejaVu Sans'" +
           SizeAttributes(pixels) + ">" + picture.svg + "</svg>";
}

[[noreturn]] void FailWith(GError* error, const Location& where) {
    // Frees the error when Fail throws. A null error is allowed and gives the general reason.
    const Owned<GError, g_error_free> owner(error);
    std::string reason = error ? error->message : "cannot render";
    std::erase(reason, '\n');
    Fail(where, "in the SVG of this picture: " + reason);
}

// Coloured fringes are meant for one kind of display and cannot be blended.
void UseGreyAntialiasing(cairo_t* context) {
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(context, options.get());
}

}  // namespace

// The offset of the row after the last is the size in bytes. It reads width_, which must therefore
// be declared before pixels_. The zeros are transparent black.
Image::Image(int width, int height) : width_(width), height_(height), pixels_(Offset(0, height)) {}

int Image::PixelsFor(double length, const Location& where) {
    if (length < 0 || length > kMaxSide) {
        Fail(where,
             "a picture's sides are at most " + std::to_string(kMaxSide) + ", not " + FormatNumber(length));
    }
    constexpr double kRoundingNoise = 1e-4;
    // Rounds up, but forgives the small excess that arithmetic leaves: 64.00005 gives 64 and 64.1
    // gives 65.
    return static_cast<int>(std::ceil(length - kRoundingNoise));
}

Image Image::Render(const Picture& picture, const Location& where) {
    Image image(PixelsFor(picture.size.w, where), PixelsFor(picture.size.h, where));
    // A side of zero leaves nothing to draw, so the SVG is not even parsed.
    if (image.pixels_.empty()) return image;

    const RsvgRectangle viewport = {0, 0, static_cast<double>(image.width_),
                                    static_cast<double>(image.height_)};
    const Bytes document = ToBytes(Document(picture, {viewport.width, viewport.height}));
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> svg(
        rsvg_handle_new_from_data(document.data(), document.size(), &error));
    if (!svg) FailWith(error, where);

    // The surface borrows the buffer, with rows of four bytes a pixel and no padding, which suits
    // Cairo's alignment for this format.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(image.pixels_.data(), CAIRO_FORMAT_ARGB32, image.width_,
                                            image.height_, static_cast<int>(image.Offset(0, 1))));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    UseGreyAntialiasing(context.get());
    if (!rsvg_handle_render_document(svg.get(), context.get(), &viewport, &error)) FailWith(error, where);
    // Makes Cairo write out what is pending and let go of the buffer before the pixels are
    // rewritten.
    cairo_surface_finish(surface.get());
    image.ConvertFromCairo();
    return image;
}

// Cairo's pixels are premultiplied ARGB words in the machine's byte order.
void Image::ConvertFromCairo() {
    for (uint8_t *pixel = pixels_.data(), *end = pixel + pixels_.size(); pixel != end; pixel += kChannels) {
        uint32_t word = 0;
        // Copying into a word lets the shifts below work in either byte order.
        std::memcpy(&word, pixel, sizeof word);
        const uint32_t alpha = word >> 24;
        const auto straight = [alpha](uint32_t value) {
            // Undoes the multiplication by alpha, rounded: 64 at alpha 128 gives (16320 + 64) /
            // 128 = 128. Alpha 0 would divide by zero, and 255 changes nothing.
            return static_cast<uint8_t>(alpha == 0 || alpha == 255 ? value
                                                                   : (value * 255 + alpha / 2) / alpha);
        };
        pixel[0] = straight(word >> 16 & 0xFF);
        pixel[1] = straight(word >> 8 & 0xFF);
        pixel[2] = straight(word & 0xFF);
        pixel[3] = static_cast<uint8_t>(alpha);
    }
}

void Image::Paste(const Image& other, int x, int y) {
    for (int row = 0; row < other.height_; ++row) {
        // Replaces the pixels, alpha included, without blending. The bounds are not checked here.
        std::copy_n(other.pixels_.data() + other.Offset(0, row), other.Offset(0, 1),
                    pixels_.data() + Offset(x, y + row));
    }
}

Bytes Image::EncodePng() const {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = width_;
    png.height = height_;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;

    // An upper bound for the buffer; writing then sets `size` to the real length, to which the
    // file is cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    Bytes file(size);
    if (!png_image_write_to_memory(&png, file.data(), &size, 0, pixels_.data(), 0, nullptr)) {
        throw std::runtime_error(png.message);
    }
    file.resize(size);
    file.shrink_to_fit();
    return file;
}
