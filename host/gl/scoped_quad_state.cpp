/*
 * Saves the GL state in the constructor and writes it back in the destructor, so the object must
 * outlive the quad's drawing, and the active texture unit must be the same at both ends.
 */
#include "host/gl/scoped_quad_state.h"

namespace {

GLint Integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

}  // namespace

ScopedQuadState::ScopedQuadState(bool blend)
    : switches_{{{GL_BLEND, blend}, {GL_CULL_FACE, false}, {GL_DEPTH_TEST, false}, {GL_SCISSOR_TEST, false}}},
      buffer_(Integer(GL_ARRAY_BUFFER_BINDING)),
      texture_(Integer(GL_TEXTURE_BINDING_2D)),
      program_(Integer(GL_CURRENT_PROGRAM)) {
    for (auto& [capability, on] : switches_) {
        // switches_ comes in holding the wanted states, and this leaves the found ones in their
        // place.
        const bool wanted = std::exchange(on, glIsEnabled(capability) == GL_TRUE);
        Switch(capability, wanted);
    }
    glGetIntegerv(GL_VIEWPORT, viewport_.data());
    // With no buffer bound, vertex pointers mean addresses in ordinary memory.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

ScopedQuadState::~ScopedQuadState() {
    for (const auto& [capability, on] : switches_) Switch(capability, on);
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glUseProgram(program_);
}
