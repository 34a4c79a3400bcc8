#include "host/scaled_picture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "host/player_error.h"

namespace {

// The last attribute that every GL has, and one that the library's programs leave alone.
constexpr GLuint kCorner = 7;
constexpr std::array<GLfloat, 8> kCorners = {0, 0, 0, 1, 1, 0, 1, 1};

// A framebuffer's first row is its lowest, in the texture as on the screen.
constexpr const char* kVertexShader = R"(
    attribute vec2 corner;
    varying vec2 uv;
    void main() {
        uv = corner;
        gl_Position = vec4(2.0 * corner - 1.0, 0.0, 1.0);
    })";

constexpr const char* kFragmentShader = R"(
    precision highp float;
    uniform sampler2D picture;
    varying vec2 uv;
    void main() { gl_FragColor = texture2D(picture, uv); })";

void AttachShader(GLuint program, GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint BuildProgram() {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, kVertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    glBindAttribLocation(program, kCorner, "corner");
    glLinkProgram(program);
    return program;
}

GLint Get(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

class ScopedSwitch {
public:
    ScopedSwitch(GLenum name, bool on) : name_(name), before_(glIsEnabled(name)) { Set(on); }
    ~ScopedSwitch() { Set(before_); }

private:
    void Set(bool on) const { (on ? glEnable : glDisable)(name_); }

    GLenum name_ = 0;
    bool before_ = false;
};

// Sets GL up for copying the picture, and puts back all that showing it changes but the framebuffer.
class ScopedShowState {
public:
    ScopedShowState() {
        glGetIntegerv(GL_VIEWPORT, viewport_.data());
        glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor_.data());
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }
    ~ScopedShowState() {
        glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
        glClearColor(clearColor_[0], clearColor_[1], clearColor_[2], clearColor_[3]);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glUseProgram(program_);
    }

private:
    std::array<ScopedSwitch, 4> switches_ = {
        {{GL_BLEND, false}, {GL_CULL_FACE, false}, {GL_DEPTH_TEST, false}, {GL_SCISSOR_TEST, false}}};
    std::array<GLint, 4> viewport_ = {};
    std::array<GLfloat, 4> clearColor_ = {};
    GLint buffer_ = Get(GL_ARRAY_BUFFER_BINDING);
    GLint texture_ = Get(GL_TEXTURE_BINDING_2D);
    GLint program_ = Get(GL_CURRENT_PROGRAM);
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
    const GLint texture = Get(GL_TEXTURE_BINDING_2D);
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, texture);

    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, size_.x, size_.y);

    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw PlayerError("cannot draw a picture of " + std::to_string(size_.x) + 'x' +
                          std::to_string(size_.y) + " off the screen");
    }
}

void ScaledPicture::Show(Point2D window) {
    if (program_ == 0) program_ = BuildProgram();

    const ScopedShowState state;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window.x, window.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    const Rect shown = ShownIn(window);
    glViewport(shown.x, window.y - shown.y - shown.h, shown.w, shown.h);
    glUseProgram(program_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glVertexAttribPointer(kCorner, 2, GL_FLOAT, GL_FALSE, 0, kCorners.data());
    glEnableVertexAttribArray(kCorner);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, kCorners.size() / 2);
    glDisableVertexAttribArray(kCorner);
}
