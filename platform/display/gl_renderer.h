// Drawing with OpenGL ES 2, on the render thread. Consecutive shapes that need the same GL state are drawn
// by one call, so a frame ends with GL_EndRender.
#pragma once

#include <array>
#include <span>

#include "platform/color.h"
#include "platform/display/gl_batch.h"
#include "platform/display/gl_object.h"
#include "platform/display/texture.h"
#include "platform/fixed_point.h"
#include "platform/geometry.h"

// Starts drawing the logical area `shown`, which must not be empty, into `viewport` (window pixels, from
// the bottom). Rotated, logical x runs down the viewport and logical y from its right edge to its left.
void GL_InitRender(Rect viewport, RectF shown, bool rotated);

// To opaque black, and the depth buffer with it.
void GL_ClearBuffer();

// The box is in window pixels, from the bottom.
void GL_SetScissor(bool on, Rect box);
void GL_SetDepthTest(bool on);

// Never samples a texel outside `source`. A negative width mirrors; rotation is about the centre.
void GL_DrawImage(TextureId id, RectF area, Rect source, Angle rotation, Rgba color);

void GL_FillRect(RectF area, Rgba color);

// Lists of triangles, of which those show whose corners run counter-clockwise on the screen.
void GL_DrawTriangle(std::span<const Vertex> vertices, Rgba color);

// The part `uv` of a texture, in coordinates from 0 to 1, multiplied with the colour.
struct TextureWindow {
    float left = 0;
    float top = 0;
    float right = 1;
    float bottom = 1;
};
void GL_DrawQuad(const GlObject& texture, RectF area, TextureWindow uv, Rgba color);

// Draws an external-image texture, through the activity's coordinate transform unless that is null. A
// texture without a name draws nothing.
void GL_DrawMovie(const GlObject& texture, RectF area, const Matrix* transform);

// Draws what is still gathered, after the last shape of a frame.
void GL_EndRender();

// Either thread: drops the programs, the font and the GL side of every texture id. Each is made again at
// its next use.
void GL_Resume();
