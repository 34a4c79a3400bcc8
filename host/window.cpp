#include "host/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "host/player_error.h"

namespace {

// Both screens, pixel for pixel.
constexpr Point2D kNaturalSize = {640, 1136};
constexpr int kPercentOfDisplay = 92;  // leaves room for the title bar
constexpr int kBytesPerPixel = 4;

[[noreturn]] void Fail(const std::string& what) { throw PlayerError(what + ": " + SDL_GetError()); }

[[noreturn]] void FailForLackOfDisplay() {
    throw PlayerError("there is no display: start from a desktop, or pass --headless and --replay FILE");
}

Point2D SizeThatFitsDisplay() {
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return kNaturalSize;
    const int height =
        std::min(display.h, display.w * kNaturalSize.y / kNaturalSize.x) * kPercentOfDisplay / 100;
    return {height * kNaturalSize.x / kNaturalSize.y, height};
}

void RequestContextAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);  // for the loupe
}

void StartVideo(bool headless) {
    // Movie frames travel through EGL images.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot start drawing");
        return;
    }

    // Left to itself, SDL would fall back on a window that nobody can see.
    std::string drivers;
    if (std::getenv("DISPLAY")) drivers += "x11,";
    if (std::getenv("WAYLAND_DISPLAY")) drivers += "wayland,";
    if (drivers.empty() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) FailForLackOfDisplay();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailForLackOfDisplay();
}

// Starts the video first, which measuring the display needs.
Point2D StartingSize(std::optional<Point2D> size, bool headless) {
    StartVideo(headless);
    if (size) return *size;
    return headless ? kNaturalSize : SizeThatFitsDisplay();
}

}  // namespace

Window::Window(std::optional<Point2D> size, bool headless)
    : window_(nullptr, SDL_DestroyWindow),
      context_(nullptr, SDL_GL_DeleteContext),
      picture_(StartingSize(size, headless)) {
    RequestContextAttributes();

    // The driver stays for the rest of the process: unloading it would leak what its globals hold.
    if (SDL_GL_LoadLibrary(nullptr) != 0) Fail("cannot load OpenGL ES");

    window_.reset(SDL_CreateWindow("Diptych", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Size().x,
                                   Size().y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
    if (!window_) Fail("cannot open a window");
    CreateContext();
}

void Window::CreateContext() {
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) Fail("cannot draw with OpenGL ES 2");
    SDL_GL_SetSwapInterval(1);

    // Most drivers answer with a later version than was asked for; the others refuse the question.
    GLint version = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &version);
    canSkipDrawing_ = glGetError() == GL_NO_ERROR && version >= 3;
}

void Window::LoseContext() {
    context_.reset();
    picture_.ForgetContext();
    CreateContext();
}

Point2D Window::DrawableSize() const {
    Point2D size;
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return size;
}

PointF Window::ToPicture(PointF point) const { return picture_.FromWindow(point, DrawableSize()); }

void Window::BeginPicture() {
    scaled_ = DrawableSize() != Size();
    if (scaled_) {
        picture_.Target();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
}

png::Picture Window::Capture() const {
    const auto [width, height] = Size();
    const size_t rowSize = static_cast<size_t>(width) * kBytesPerPixel;
    std::vector<uint8_t> bottomUp(rowSize * height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());

    png::Picture picture{width, height};
    picture.rgba.reserve(bottomUp.size());
    for (auto end = bottomUp.end(); end != bottomUp.begin(); end -= rowSize) {
        picture.rgba.insert(picture.rgba.end(), end - rowSize, end);
    }
    // A window is opaque, whatever blending has left in its alpha channel.
    for (size_t alpha = kBytesPerPixel - 1; alpha < picture.rgba.size(); alpha += kBytesPerPixel) {
        picture.rgba[alpha] = UINT8_MAX;
    }
    return picture;
}

void Window::Present() {
    if (scaled_) picture_.Show(DrawableSize());
    SDL_GL_SwapWindow(window_.get());
}

void Window::SkipDrawing(bool skip) {
    if (canSkipDrawing_) (skip ? glEnable : glDisable)(GL_RASTERIZER_DISCARD);
}

void Window::KeepScreenOn(bool on) { (on ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)(); }
