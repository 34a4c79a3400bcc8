// The window and its GLES 2 context, which is current on the thread that made it.
#pragma once

#include <memory>
#include <optional>

#include "host/png.h"
#include "platform/geometry.h"

struct SDL_Window;

class Window {
public:
    // Without a size it fits the display. A headless window needs no display. Throws a PlayerError.
    Window(std::optional<Point2D> size, bool headless);

    // In pixels.
    Point2D Size() const;

    // What has been drawn since the last Present.
    png::Picture Capture() const;
    void Present();

    // While set, drawing may leave the picture as it is: for frames that nobody will see.
    void SkipDrawing(bool skip);

    void KeepScreenOn(bool on);

    // Replaces the context with a new one, as a phone may while the application is away.
    void LoseContext();

private:
    void CreateContext();

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    bool canSkipDrawing_ = false;
};
