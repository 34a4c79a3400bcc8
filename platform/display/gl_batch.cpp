#include "platform/display/gl_batch.h"

#include <algorithm>
#include <optional>

namespace {

constexpr size_t kCorners = 3;
constexpr size_t kCapacity = kCorners * 2048;  // vertices
constexpr size_t kPrograms = 3;

float Fraction(uint8_t channel) { return static_cast<float>(channel) / kFullByte; }

// What one program's uniforms hold.
struct Uniforms {
    GLuint program = 0;
    std::optional<Matrix> projection;
    std::optional<Matrix> modelview;
    std::optional<Rgba> color;
};

// Nothing stands for "not known".
struct Known {
    std::optional<GLuint> program;
    std::optional<GLenum> culledFace;
    std::optional<GLuint> texture;
    std::array<Uniforms, kPrograms> uniforms{};
};

Known known;
const ShaderProgram* drawing = nullptr;  // the program of the gathered vertices
std::array<Vertex, kCapacity> vertices{};
size_t count = 0;

// The program's record; a program not seen since Forget takes a free one, or the first.
Uniforms& UniformsOf(GLuint program) {
    for (Uniforms& uniforms : known.uniforms) {
        if (uniforms.program == program) return uniforms;
    }
    const auto free = std::ranges::find(known.uniforms, GLuint{0}, &Uniforms::program);
    Uniforms& taken = free != known.uniforms.end() ? *free : known.uniforms.front();
    return taken = {.program = program};
}

// Tells GL only of a change, after drawing what was gathered under the old value.
template <typename T, typename Apply>
void Set(std::optional<T>& told, const T& wanted, const Apply& apply) {
    if (told == wanted) return;
    gl_batch::Flush();
    told = wanted;
    apply();
}

void PointArray(GLint location, GLint components, const float* first) {
    if (location < 0) return;
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(Vertex), first);
}

}  // namespace

namespace gl_batch {

void Forget() { known = {}; }

// The arrays are on only for the draw. One left on would point at vertices that are gone, and Mesa builds
// another vertex stage, in some later frame, for draws that find them on already.
void Flush() {
    if (count == 0) return;
    PointArray(drawing->position, 3, &vertices[0].x);
    PointArray(drawing->uv, 2, &vertices[0].u);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(count));
    for (const GLint location : {drawing->position, drawing->uv}) {
        if (location >= 0) glDisableVertexAttribArray(location);
    }
    count = 0;
}

void Use(const ShaderProgram& program, const Matrix& projection, const Matrix& modelview, Rgba color,
         GLenum culledFace) {
    const GLuint name = program.program.Name();
    Set(known.program, name, [&] { glUseProgram(name); });
    drawing = &program;
    Uniforms& uniforms = UniformsOf(name);
    Set(uniforms.projection, projection,
        [&] { glUniformMatrix4fv(program.projection, 1, GL_FALSE, projection.data()); });
    Set(uniforms.modelview, modelview,
        [&] { glUniformMatrix4fv(program.modelview, 1, GL_FALSE, modelview.data()); });
    Set(uniforms.color, color, [&] {
        glUniform4f(program.color, Fraction(color.r), Fraction(color.g), Fraction(color.b),
                    Fraction(color.a));
    });
    Set(known.culledFace, culledFace, [&] { glCullFace(culledFace); });
}

void BindTexture(GLuint name) {
    Set(known.texture, name, [&] { glBindTexture(GL_TEXTURE_2D, name); });
}

void Add(std::span<const Vertex> triangles) {
    triangles = triangles.first(triangles.size() - triangles.size() % kCorners);
    while (!triangles.empty()) {
        if (count == kCapacity) Flush();
        const size_t taken = std::min(triangles.size(), kCapacity - count);
        std::ranges::copy(triangles.first(taken), vertices.begin() + static_cast<ptrdiff_t>(count));
        count += taken;
        triangles = triangles.subspan(taken);
    }
}

}  // namespace gl_batch
