/*
 * Draws a picture as a textured quad through a viewport of the picture's own size, so that one
 * texel covers one pixel. The texture lives for a single call, and the scoped objects span the
 * drawing.
 */
#include "host/overlay/picture_blitter.h"

#include <GLES2/gl2.h>

#include <array>

#include "host/gl/new_texture.h"
#include "host/gl/scoped_quad_state.h"

namespace {

// Blends with the alpha of the picture, and leaves the window's alpha as it was.
class ScopedBlend {
public:
    // The values are saved in the order of kNames, which is the order in which the destructor
    // hands them to glBlendFuncSeparate. Reordering the names would restore the wrong factors.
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

}  // namespace

void PictureBlitter::Draw(const png::Picture& picture, int left, int bottom) {
    if (picture.rgba.empty()) return;

    const ScopedQuadState state(true);
    const ScopedBlend blend;
    const GLuint texture = NewTexture(GL_NEAREST, picture.width, picture.height, picture.rgba.data());
    glViewport(left, bottom, picture.width, picture.height);
    quad_.Draw();
    glDeleteTextures(1, &texture);
}
