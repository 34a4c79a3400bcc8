// The GL state that the player's own drawing of a quad changes, put back as it was found, so that the
// library's drawing goes on undisturbed.
#pragma once

#include <GLES2/gl2.h>

#include <array>
#include <utility>

class ScopedQuadState {
public:
    // Meanwhile face culling and the depth and scissor tests are off, and blending as asked.
    explicit ScopedQuadState(bool blend);
    ~ScopedQuadState();
    ScopedQuadState(const ScopedQuadState&) = delete;
    ScopedQuadState& operator=(const ScopedQuadState&) = delete;

private:
    std::array<std::pair<GLenum, bool>, 4> switches_;  // each capability as it was found
    std::array<GLint, 4> viewport_ = {};
    GLint buffer_ = 0;
    GLint texture_ = 0;
    GLint program_ = 0;
};
