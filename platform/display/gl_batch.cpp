#include "platform/display/gl_batch.h"

GlBatch glBatch;

namespace {

void PointAttribute(GLint location, GLint components, const float* first) {
    if (location < 0) return;
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(Vertex), first);
}

float Fraction(uint8_t channel) { return static_cast<float>(channel) / kFullByte; }

}  // namespace

template <typename T>
bool GlBatch::Change(std::optional<T>& known, const T& wanted) {
    if (known == wanted) return false;
    Flush();
    known = wanted;
    return true;
}

void GlBatch::Begin(const Matrix& projection) {
    Flush();
    projection_ = projection;
    program_.reset();
    culledFace_.reset();
    texture_.reset();
}

void GlBatch::Use(const ShaderProgram& program, Rgba color, const Matrix& modelview, GLenum culledFace) {
    if (Change(program_, program.program.Name())) Select(program);
    if (Change(color_, color)) {
        glUniform4f(program.color, Fraction(color.r), Fraction(color.g), Fraction(color.b),
                    Fraction(color.a));
    }
    if (Change(modelview_, modelview)) glUniformMatrix4fv(program.modelview, 1, GL_FALSE, modelview.data());
    if (Change(culledFace_, culledFace)) glCullFace(culledFace);
}

void GlBatch::Select(const ShaderProgram& program) {
    glUseProgram(program.program.Name());
    PointAttribute(program.position, 3, &vertices_[0].x);
    PointAttribute(program.uv, 2, &vertices_[0].u);
    glUniformMatrix4fv(program.projection, 1, GL_FALSE, projection_.data());
    color_.reset();  // each program has uniforms of its own
    modelview_.reset();
}

void GlBatch::BindTexture(GLuint name) {
    if (Change(texture_, name)) glBindTexture(GL_TEXTURE_2D, name);
}

void GlBatch::Add(std::span<const Vertex> triangles) {
    for (const Vertex& vertex : triangles) {
        if (count_ == kCapacity) Flush();
        vertices_[count_++] = vertex;
    }
}

void GlBatch::Flush() {
    if (count_ == 0) return;
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(count_));
    count_ = 0;
}
