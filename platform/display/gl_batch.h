#pragma once

#include <array>
#include <optional>
#include <span>

#include "platform/display/gl_renderer.h"
#include "platform/display/shader_program.h"

inline constexpr Matrix kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Gathers triangles for as long as the GL state stays the same. A call that changes the state draws what has
// been gathered first; one that changes nothing does not reach GL.
class GlBatch {
public:
    // Forgets what it knows of the state, which the activity is free to change between two views.
    void Begin(const Matrix& projection);

    void Use(const ShaderProgram& program, Rgba color, const Matrix& modelview = kIdentity,
             GLenum culledFace = GL_BACK);
    void BindTexture(GLuint name);

    void Add(std::span<const Vertex> triangles);
    void Flush();

private:
    static constexpr size_t kCapacity = 3 * 1024;  // whole triangles

    // Answers whether `known` had to change, in which case the caller tells GL.
    template <typename T>
    bool Change(std::optional<T>& known, const T& wanted);

    void Select(const ShaderProgram& program);

    Matrix projection_{};
    std::optional<GLuint> program_;
    std::optional<Rgba> color_;
    std::optional<Matrix> modelview_;
    std::optional<GLenum> culledFace_;
    std::optional<GLuint> texture_;
    std::array<Vertex, kCapacity> vertices_{};
    size_t count_ = 0;
};

extern GlBatch glBatch;
