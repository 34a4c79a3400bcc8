// For tests that look at what real GL has drawn. One logical unit is one pixel.
#pragma once

#include <GLES2/gl2.h>

#include <cstdlib>
#include <functional>

#include "host/png.h"
#include "platform/display/char_canvas.h"
#include "platform/display/display.h"
#include "tests/harness/harness.h"
#include "tests/harness/test_font.h"
#include "tests/platform/display/layouts.h"

// Red takes the lowest five bits, green the next and blue the highest: 31 << 5 is 0x03E0 and 31 <<
// 10 is 0x7C00.
inline constexpr Rgb555 kRed555 = 0x001F;
inline constexpr Rgb555 kGreen555 = 0x03E0;
inline constexpr Rgb555 kBlue555 = 0x7C00;

inline constexpr Rgba kDark = {0, 0, 0, 255};
inline constexpr Rgba kLight = {255, 255, 255, 255};
inline constexpr Rgba kRed = {255, 0, 0, 255};
inline constexpr Rgba kGreen = {0, 255, 0, 255};
inline constexpr Rgba kBlue = {0, 0, 255, 255};

// Wider than what the window shows, which is x from 64 to 703.
inline constexpr RectF kWholeFrame = {0, 0, 768, 568};

// The window is 640 by 1136, so two screens of 640 by 568 fit on top of each other at scale 1 and
// samples need no scaling.
class Pixels : public testing::Test {
protected:
    // A colour expected at a logical point.
    struct Sample {
        Point2D at;
        Rgba color;
    };

    // Members are built before this body runs, so the harness already exists when the layout and
    // the font are set.
    Pixels() {
        SetNormalLayout();
        game.WriteFile("/font/font.dat", TestFont({{u'A', 20}, {u'B', 10}}));
    }

    void WritePng(std::string_view path, int width, int height,
                  const std::function<Rgba(int, int)>& colorAt) {
        png::Picture picture = {width, height};
        for (int i = 0; i < width * height; ++i) {
            const Rgba color = colorAt(i % width, i / width);
            picture.rgba.insert(picture.rgba.end(), {color.r, color.g, color.b, color.a});
        }
        game.WriteFile(path, png::Encode(picture));
    }

    // Plane and slot make up the file name, so pictures for different slots don't overwrite one
    // another.
    void LoadPlainBG(Plane plane, Rgba color, int slot = 0) {
        const std::string path = "/bg/" + std::to_string(plane) + std::to_string(slot) + ".png";
        WritePng(path, 768, 568, [&](int, int) { return color; });
        G2_LoadBG(kMainScreen, plane, slot, path);
    }

    // 20 by 20: red and green above, blue and white below.
    TextureId LoadQuarters() {
        WritePng("/quarters.png", 20, 20,
                 [](int x, int y) { return y < 10 ? (x < 10 ? kRed : kGreen) : (x < 10 ? kBlue : kLight); });
        return GX_LoadTexture("/quarters.png");
    }

    // At size 30 the test font is drawn unscaled: an 'A' is 20 wide and 30 tall.
    void PlaceChar(Point2D at, Rgb555 color, CharCode code, int size = 30) {
        const G2dCharCanvas canvas;
        const G2dFont font = {size};
        G2D_CharCanvasDrawChar(&canvas, &font, at.x, at.y, color, code);
    }

    // Draws a frame and compares it, allowing for GL's rounding, in the lower or the upper view.
    void Expect(std::initializer_list<Sample> samples, Screen view = kMainScreen) {
        // Each call draws a new frame, so an effect that lasts one frame is used up by the first
        // call after it.
        const Snapshot picture = game.Draw();
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
        for (const auto& [at, color] : samples) {
            // The view begins at x 64, and the lower screen 568 rows down: (64, 104) is pixel (0,
            // 672) below and (0, 104) above.
            const Rgba found = picture.At(at + Point2D{-64, view == kMainScreen ? 568 : 0});
            // The worst of the three channels counts; alpha is not compared.
            const int error = std::max(
                {std::abs(found.r - color.r), std::abs(found.g - color.g), std::abs(found.b - color.b)});
            EXPECT_LE(error, 1) << "at " << at.x << ", " << at.y << " is " << +found.r << " " << +found.g
                                << " " << +found.b << ", not " << +color.r << " " << +color.g << " "
                                << +color.b;
        }
    }

    Harness game{{.data = HarnessOptions::Data::None, .boot = false, .window = {640, 1136}}};
};
