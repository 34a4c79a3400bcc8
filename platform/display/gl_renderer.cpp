/*
 * Turns rectangles, triangles, images and movie frames into vertices and hands them to gl_batch
 * with the program and state they need. GL_InitRender starts a view by setting the projection that
 * Draw passes on until the next view. A drawing call binds its texture first, then Draw sets the
 * remaining state and adds the triangles, so what was gathered before is drawn under its own
 * state. Functions that change GL state directly flush first for the same reason. GL_Resume drops
 * the GL objects, and GL_InitRender and GL_BindTexture make them again.
 */
#include "platform/display/gl_renderer.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/font.h"
#include "platform/display/gl_batch.h"
#include "platform/display/gl_texture.h"
#include "platform/display/shader_program.h"

namespace {

// Clip depth is -z / 1024, so a greater z is nearer and anything beyond 1024 either way is cut
// off.
constexpr float kDepthScale = -1.0f / 1024;
constexpr float kRadiansPerAngle = std::numbers::pi_v<float> / (2 * kQuarterTurn);
constexpr Rgba kOpaqueWhite = {kFullByte, kFullByte, kFullByte, kFullByte};
constexpr Matrix kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

constexpr size_t kQuadVertices = 6;
constexpr size_t kBands = 3;  // of an image, each way

ShaderProgram colorProgram;
ShaderProgram textureProgram;
ShaderProgram movieProgram;
Matrix projection{};

// Written row by row but passed to GL untransposed, so the moves stand at the end of the first two
// rows. For a shown area of 0, 0, 100, 50, scaleX is 0.02, moveX -1, scaleY -0.04 and moveY 1,
// which puts the logical origin at the top left of the viewport and 100, 50 at the bottom right.
Matrix Projection(RectF shown, bool rotated) {
    const float left = shown.x;
    const float right = shown.x + shown.w;
    const float top = shown.y;
    const float bottom = shown.y + shown.h;
    const float scaleX = 2 / (right - left);
    const float scaleY = 2 / (top - bottom);
    const float moveX = -(right + left) / (right - left);
    const float moveY = -(top + bottom) / (top - bottom);
    // clang-format off
    if (rotated) {
        // Clip x comes from logical y and clip y from negated logical x, so the origin lands at
        // the top right. This is a pure turn, which keeps the winding and so the culling.
        return {0,       scaleY, 0,           moveY,
                -scaleX, 0,      0,           -moveX,
                0,       0,      kDepthScale, 0,
                0,       0,      0,           1};
    }
    return {scaleX, 0,      0,           moveX,
            0,      scaleY, 0,           moveY,
            0,      0,      kDepthScale, 0,
            0,      0,      0,           1};
    // clang-format on
}

// Column by column, unlike the projection.
Matrix RotationAboutCenter(RectF area, Angle rotation) {
    // Consecutive unrotated images share this matrix and can stay in one batch; a turned one has a
    // matrix of its own centre and angle.
    if (rotation == 0) return kIdentity;
    const float sine = std::sin(rotation * kRadiansPerAngle);
    const float cosine = std::cos(rotation * kRadiansPerAngle);
    const PointF center = {area.x + area.w / 2, area.y + area.h / 2};
    // The move is the centre minus the turned centre, which leaves the centre in place. As y runs
    // down, a positive angle turns clockwise.
    const float moveX = center.x - center.x * cosine + center.y * sine;
    const float moveY = center.y - center.x * sine - center.y * cosine;
    // clang-format off
    return {cosine, sine,   0, 0,
            -sine,  cosine, 0, 0,
            0,      0,      1, 0,
            moveX,  moveY,  0, 1};
    // clang-format on
}

// A horizontal or vertical side of a quad.
struct Edge {
    float position = 0;
    float coordinate = 0;  // in the texture
};

// Both triangles run counter-clockwise on the screen when left < right and top < bottom. Reversing
// one axis reverses the winding, and back-face culling then drops the quad.
std::array<Vertex, kQuadVertices> Quad(Edge left, Edge top, Edge right, Edge bottom) {
    const auto corner = [](Edge x, Edge y) {
        return Vertex{x.position, y.position, 0, x.coordinate, y.coordinate};
    };
    return {corner(left, top),     corner(left, bottom), corner(right, bottom),
            corner(right, bottom), corner(right, top),   corner(left, top)};
}

std::array<Vertex, kQuadVertices> Quad(RectF area, TextureWindow uv = {}) {
    return Quad({area.x, uv.left}, {area.y, uv.top}, {area.x + area.w, uv.right},
                {area.y + area.h, uv.bottom});
}

// Cuts one axis of an image into three bands. The outer two are half a texel wide and stay on the centres of
// the first and the last texel, which keeps the filter from reaching into the neighbours on the sheet.
std::array<Edge, kBands + 1> InsetEdges(float start, float length, int sourceStart, int sourceLength,
                                        float texelSize) {
    // For 32 units at 0 showing 16 texels from texel 8, the edges lie at 0, 1, 31 and 32, with
    // texture coordinates at texels 8.5, 8.5, 23.5 and 23.5. An empty source would divide by zero,
    // so its outer bands get no width instead.
    const auto texels = static_cast<float>(sourceLength);
    const float first = (static_cast<float>(sourceStart) + 0.5f) * texelSize;
    const float last = (static_cast<float>(sourceStart) + texels - 0.5f) * texelSize;
    const float end = start + length;
    const float innerStart = sourceLength == 0 ? start : start + 0.5f * length / texels;
    const float innerEnd = sourceLength == 0 ? end : start + (texels - 0.5f) * length / texels;
    return {{{start, first}, {innerStart, first}, {innerEnd, last}, {end, last}}};
}

void Draw(const ShaderProgram& program, std::span<const Vertex> triangles, Rgba color,
          const Matrix& modelview = kIdentity, GLenum culledFace = GL_BACK) {
    // Leaves before Use, so that an empty list does not break up the batch.
    if (triangles.empty()) return;
    gl_batch::Use(program, projection, modelview, color, culledFace);
    gl_batch::Add(triangles);
}

}  // namespace

void GL_InitRender(Rect viewport, RectF shown, bool rotated) {
    // Must come before the viewport changes and the programs are replaced, since the flush reads
    // the attribute locations of the program in use.
    gl_batch::Flush();
    projection = Projection(shown, rotated);
    // One name answers for all three programs, because they are built together here and dropped
    // together in GL_Resume.
    if (colorProgram.program.Name() == 0) {
        colorProgram = ShaderProgram::BuildColor();
        textureProgram = ShaderProgram::BuildTexture();
        movieProgram = ShaderProgram::BuildMovie();
    }
    // Gathered triangles may still need a dropped texture, so deletion waits until they are drawn.
    GlObject::DeleteDropped();
    gl_batch::Forget();

    glViewport(viewport.x, viewport.y, viewport.w, viewport.h);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_CULL_FACE);
}

void GL_ClearBuffer() {
    // Shapes gathered before the clear would otherwise be drawn after it and survive. The clear
    // itself obeys the scissor box.
    gl_batch::Flush();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GL_SetScissor(bool on, Rect box) {
    gl_batch::Flush();
    if (on) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(box.x, box.y, box.w, box.h);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

void GL_SetDepthTest(bool on) {
    gl_batch::Flush();
    if (on) {
        glEnable(GL_DEPTH_TEST);
        // Equal depth passes, so among shapes of the same depth a later one still covers an
        // earlier one. Switching the test off also stops depth writes.
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
}

void GL_DrawImage(TextureId id, RectF area, Rect source, Angle rotation, Rgba color) {
    // Comes first because it may load the texture, and the texel size is known only then.
    const TEX* texture = GL_BindTexture(id);
    const PointF texelSize = texture ? texture->texelSize : PointF();
    const auto columns = InsetEdges(area.x, area.w, source.x, source.w, texelSize.x);
    const auto rows = InsetEdges(area.y, area.h, source.y, source.h, texelSize.y);

    std::array<Vertex, kBands * kBands * kQuadVertices> grid;
    auto next = grid.begin();
    for (size_t row = 0; row < kBands; ++row) {
        for (size_t column = 0; column < kBands; ++column) {
            next =
                std::ranges::copy(Quad(columns[column], rows[row], columns[column + 1], rows[row + 1]), next)
                    .out;
        }
    }
    // A negative width turns every quad clockwise, so the front faces are culled instead and the
    // mirrored image shows.
    Draw(textureProgram, grid, color, RotationAboutCenter(area, rotation), area.w < 0 ? GL_FRONT : GL_BACK);
}

void GL_FillRect(RectF area, Rgba color) { GL_DrawTriangle(Quad(area), color); }

void GL_DrawTriangle(std::span<const Vertex> vertices, Rgba color) { Draw(colorProgram, vertices, color); }

void GL_DrawQuad(const GlObject& texture, RectF area, TextureWindow uv, Rgba color) {
    gl_batch::BindTexture(texture.Name());
    Draw(textureProgram, Quad(area, uv), color);
}

void GL_DrawMovie(const GlObject& texture, RectF area, const Matrix* transform) {
    if (texture.Name() == 0) return;
    // Without a transform the texture coordinates run from 0, 0 at the top left to 1, 1 at the
    // bottom right.
    std::array<Vertex, kQuadVertices> vertices = Quad(area);
    if (transform) {
        const Matrix& m = *transform;
        for (Vertex& vertex : vertices) {
            // Both old coordinates are needed for both results, so they are copied before u is
            // overwritten. The matrix is read row by row with t negated: with m[0] = 1, m[5] = -1
            // and zeros elsewhere, the coordinates stay as they are.
            const float s = vertex.u;
            const float t = vertex.v;
            vertex.u = m[3] + s * m[0] - t * m[1];
            vertex.v = m[7] + s * m[4] - t * m[5];
        }
    }

    // gl_batch does not track the external target, so a change of movie texture would not flush by
    // itself. The 2D binding it remembers is separate and stays valid.
    gl_batch::Flush();
    glBindTexture(GL_TEXTURE_EXTERNAL_OES, texture.Name());
    GL_SetSampling(GL_TEXTURE_EXTERNAL_OES, GL_LINEAR);
    Draw(movieProgram, vertices, kOpaqueWhite);
}

void GL_EndRender() { gl_batch::Flush(); }

void GL_Resume() {
    gl_batch::Forget();
    colorProgram = {};
    textureProgram = {};
    movieProgram = {};
    // Only the GL name goes. The record keeps its path or pixels, from which GL_BindTexture builds
    // the texture again.
    for (auto& [id, texture] : TextureMap()) texture.glTexture.Reset();
    GL_DropFont();
}
