#include "host/overlay/picture_blitter.h"

#include <GLES2/gl2.h>

#include <array>

#include "host/gl/scoped_quad_state.h"

namespace {

// Blends with the alpha of the picture, and leaves the window's alpha as it was.
class ScopedBlend {
public:
    ScopedBlend() {
        for (int n = 0; n < std::ssize(kNames); ++n) glGetIntegerv(kNames[n], &before_[n]);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    }
    ~ScopedBlend() { glBlendFuncSeparate(before_[0], before_[1], before_[2], before_[3]); }
    ScopedBlend(const ScopedBlend&) = delete;
    ScopedBlend& operator=(const ScopedBlend&) = delete;

private:
    static constexpr std::array<GLenum, 4> kNames = {GL_BLEND_SRC_RGB, GL_BLEND_DST_RGB, GL_BLEND_SRC_ALPHA,
                                                     GL_BLEND_DST_ALPHA};
    std::array<GLint, 4> before_ = {};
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

    const ScopedQuadState state(true);
    const ScopedBlend blend;
    const GLuint texture = Upload(picture);
    glViewport(left, bottom, picture.width, picture.height);
    quad_.Draw();
    glDeleteTextures(1, &texture);
}
