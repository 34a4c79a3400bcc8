#include "host/scaled_picture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "host/gl/new_texture.h"
#include "host/gl/scoped_quad_state.h"
#include "host/player_error.h"

namespace {

// Puts back the clear colour that showing the picture changes.
class ScopedClearColor {
public:
    ScopedClearColor() { glGetFloatv(GL_COLOR_CLEAR_VALUE, before_.data()); }
    ~ScopedClearColor() { glClearColor(before_[0], before_[1], before_[2], before_[3]); }
    ScopedClearColor(const ScopedClearColor&) = delete;
    ScopedClearColor& operator=(const ScopedClearColor&) = delete;

private:
    std::array<GLfloat, 4> before_ = {};
};

}  // namespace

Rect ScaledPicture::ShownIn(Point2D window) const {
    const double scale =
        std::min(static_cast<double>(window.x) / size_.x, static_cast<double>(window.y) / size_.y);
    // At least a pixel, so that even a window of none has a place for every point.
    const auto length = [&](int picture, int most) {
        return std::max(std::min(static_cast<int>(std::lround(picture * scale)), most), 1);
    };
    const int width = length(size_.x, window.x);
    const int height = length(size_.y, window.y);
    return {(window.x - width) / 2, (window.y - height) / 2, width, height};
}

PointF ScaledPicture::FromWindow(PointF point, Point2D window) const {
    const Rect shown = ShownIn(window);
    const auto along = [](float at, int start, int length, int pictureLength) {
        return (at - static_cast<float>(start)) * static_cast<float>(pictureLength) /
               static_cast<float>(length);
    };
    return {along(point.x, shown.x, shown.w, size_.x), along(point.y, shown.y, shown.h, size_.y)};
}

void ScaledPicture::Target() {
    if (framebuffer_ == 0) Create();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void ScaledPicture::Create() {
    CreateColor();
    CreateDepth();
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw PlayerError("cannot draw a picture of " + std::to_string(size_.x) + 'x' +
                          std::to_string(size_.y) + " off the screen");
    }
}

// Smoothed where the picture is shown larger or smaller than it is.
void ScaledPicture::CreateColor() {
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    color_ = NewTexture(GL_LINEAR, size_.x, size_.y, nullptr);
    glBindTexture(GL_TEXTURE_2D, bound);
}

// For the loupe.
void ScaledPicture::CreateDepth() {
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, size_.x, size_.y);
}

void ScaledPicture::Show(Point2D window) {
    const ScopedQuadState state(false);
    const ScopedClearColor clearColor;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window.x, window.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    const Rect shown = ShownIn(window);
    glViewport(shown.x, window.y - shown.y - shown.h, shown.w, shown.h);
    glBindTexture(GL_TEXTURE_2D, color_);
    quad_.Draw();
}
