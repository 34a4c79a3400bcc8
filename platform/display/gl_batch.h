// Gathers triangles for as long as the GL state that draws them stays the same, so that a run of shapes with
// the same program, texture, colour, transform and culling becomes one draw call. A change of state draws
// what has been gathered first; a call that changes nothing does not reach GL, where every call has the
// driver check its state again at the next draw. Render thread only, unless said otherwise.
#pragma once

#include <GLES2/gl2.h>

#include <array>
#include <span>

#include "platform/color.h"
#include "platform/display/shader_program.h"

using Matrix = std::array<float, 16>;

struct Vertex {
    float x = 0;
    float y = 0;
    float z = 0;  // greater is nearer
    float u = 0;
    float v = 0;
};

namespace gl_batch {

// Either thread, and no GL call: forgets what GL was told. Every view begins so, because the activity may
// change any state between two frames, and a deleted name may come back for a new object.
void Forget();

// Draws what has been gathered. Whatever changes GL state other than through these calls, or the pixels of
// a texture, comes after it.
void Flush();

// The state of the triangles added next.
void Use(const ShaderProgram& program, const Matrix& projection, const Matrix& modelview, Rgba color,
         GLenum culledFace);
void BindTexture(GLuint name);

// Whole triangles: a last vertex or two that make none are left out, as GL would leave them.
void Add(std::span<const Vertex> triangles);

}  // namespace gl_batch
