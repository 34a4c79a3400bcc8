/*
 * Draws one quad that fills the viewport, with a shader program that is built at the first Draw
 * and again after ForgetContext has zeroed program_. The corners are read straight from kCorners,
 * so no buffer may be bound to GL_ARRAY_BUFFER during Draw. The sampler is left at its initial
 * value, so the texture must be bound on unit 0.
 */
#include "host/gl/quad_program.h"

#include <GLES2/gl2.h>

#include <array>
#include <string>

namespace {

// The last attribute that every GL has, and one that the library's programs leave alone.
constexpr GLuint kCorner = 7;
constexpr std::array<GLfloat, 8> kCorners = {0, 0, 0, 1, 1, 0, 1, 1};

std::string VertexShader(QuadProgram::FirstRow firstRow) {
    // A corner's y of 0 reads the texture's first row, and lands at 1, the top, or at -1, the
    // bottom.
    const char* y = firstRow == QuadProgram::FirstRow::Top ? "1.0 - 2.0 * corner.y" : "2.0 * corner.y - 1.0";
    return std::string(R"(
    attribute vec2 corner;
    varying vec2 uv;
    void main() {
        uv = corner;
        gl_Position = vec4(2.0 * corner.x - 1.0, )") +
           y + R"(, 0.0, 1.0);
    })";
}

constexpr const char* kFragmentShader = R"(
    precision highp float;
    uniform sampler2D picture;
    varying vec2 uv;
    void main() { gl_FragColor = texture2D(picture, uv); })";

void AttachShader(GLuint program, GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader, which lives on while it is attached to the program.
    glDeleteShader(shader);
}

GLuint BuildProgram(QuadProgram::FirstRow firstRow) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, VertexShader(firstRow).c_str());
    AttachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    glBindAttribLocation(program, kCorner, "corner");
    glLinkProgram(program);
    return program;
}

}  // namespace

void QuadProgram::Draw() {
    if (program_ == 0) program_ = BuildProgram(firstRow_);
    glUseProgram(program_);
    glVertexAttribPointer(kCorner, 2, GL_FLOAT, GL_FALSE, 0, kCorners.data());
    glEnableVertexAttribArray(kCorner);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, kCorners.size() / 2);
    glDisableVertexAttribArray(kCorner);
}
