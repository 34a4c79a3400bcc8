#include "host/overlay/picture_blitter.h"

#include <GLES2/gl2.h>

#include <array>

namespace {

// The last attribute that every GL has, and one that the library's programs leave alone.
constexpr GLuint kCorner = 7;
constexpr std::array<GLfloat, 8> kCorners = {0, 0, 0, 1, 1, 0, 1, 1};

constexpr const char* kVertexShader = R"(
    attribute vec2 corner;
    varying vec2 uv;
    void main() {
        uv = corner;
        gl_Position = vec4(2.0 * corner.x - 1.0, 1.0 - 2.0 * corner.y, 0.0, 1.0);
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

// Sets GL up for blending, and puts back all that a blit changes.
class ScopedBlitState {
public:
    ScopedBlitState() {
        glGetIntegerv(GL_VIEWPORT, viewport_.data());
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    }
    ~ScopedBlitState() {
        glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
        glBlendFuncSeparate(blend_[0], blend_[1], blend_[2], blend_[3]);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glUseProgram(program_);
    }

private:
    std::array<ScopedSwitch, 4> switches_ = {
        {{GL_BLEND, true}, {GL_CULL_FACE, false}, {GL_DEPTH_TEST, false}, {GL_SCISSOR_TEST, false}}};
    std::array<GLint, 4> viewport_ = {};
    std::array<GLint, 4> blend_ = {Get(GL_BLEND_SRC_RGB), Get(GL_BLEND_DST_RGB), Get(GL_BLEND_SRC_ALPHA),
                                   Get(GL_BLEND_DST_ALPHA)};
    GLint buffer_ = Get(GL_ARRAY_BUFFER_BINDING);
    GLint texture_ = Get(GL_TEXTURE_BINDING_2D);
    GLint program_ = Get(GL_CURRENT_PROGRAM);
};

GLuint Upload(const png::Picture& picture) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.rgba.data());
    return texture;
}

}  // namespace

void PictureBlitter::Draw(const png::Picture& picture, int left, int bottom) {
    if (picture.rgba.empty()) return;
    if (program_ == 0) program_ = BuildProgram();

    const ScopedBlitState state;
    const GLuint texture = Upload(picture);
    glUseProgram(program_);
    glViewport(left, bottom, picture.width, picture.height);
    glVertexAttribPointer(kCorner, 2, GL_FLOAT, GL_FALSE, 0, kCorners.data());
    glEnableVertexAttribArray(kCorner);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, kCorners.size() / 2);
    glDisableVertexAttribArray(kCorner);
    glDeleteTextures(1, &texture);
}
