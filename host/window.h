// The window and its GLES 2 context, which is current on the thread that made it.
#pragma once

#include <memory>
#include <optional>

#include "host/png.h"
#include "host/scaled_picture.h"
#include "platform/geometry.h"

struct SDL_Window;

class Window {
public:
    // Without a size it fits the display. A headless window needs no display. Throws a PlayerError.
    Window(std::optional<Point2D> size, bool headless);

    // The picture's, in pixels: the size that the window opened with. Once the window has another size, the
    // picture is drawn off the screen and shown as large as fits, centred between bars.
    Point2D Size() const { return picture_.Size(); }

    // A point of the window, in the picture's pixels.
    PointF ToPicture(PointF point) const;

    // Before drawing each picture. Throws a PlayerError.
    void BeginPicture();
    // What has been drawn since then.
    png::Picture Capture() const;
    void Present();

    // While set, drawing may leave the picture as it is: for frames that nobody will see.
    void SkipDrawing(bool skip);

    void KeepScreenOn(bool on);

    // Replaces the context with a new one, as a phone may while the application is away.
    void LoseContext();

private:
    void CreateContext();
    Point2D DrawableSize() const;

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    ScaledPicture picture_;
    bool scaled_ = false;  // whether the picture being drawn is off the screen
    bool canSkipDrawing_ = false;
};
