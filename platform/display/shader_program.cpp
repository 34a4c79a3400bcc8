/*
 * Compiles and links the three shader pairs that the renderer draws with, and looks up where their
 * inputs lie. The public builders differ only in the sources they hand to Build, and the two
 * textured programs share one vertex shader. The sources use the same names for the same inputs,
 * so one set of lookups serves them all. Compile and link messages go to the log, and a
 * ShaderProgram is returned whatever they say.
 */
#include "platform/display/shader_program.h"

#include <array>

#include "platform/os.h"

namespace {

// The vertex stands on the left of the projection, whose floats therefore go row by row.
constexpr const char* kColorVertexShader =
    "precision highp float;"
    "attribute vec3 position;"
    "uniform mat4 modelview;"
    "uniform mat4 projection;"
    "void main() {"
    " vec4 vertex = vec4(position.x, position.y, position.z, 1.0);"
    " gl_Position = modelview * vertex * projection;"
    "}";

constexpr const char* kColorFragmentShader =
    "precision highp float;"
    "uniform vec4 color;"
    "void main() {"
    " gl_FragColor = color;"
    "}";

constexpr const char* kTextureVertexShader =
    "precision highp float;"
    "attribute vec3 position;"
    "attribute vec2 uv;"
    "uniform mat4 modelview;"
    "uniform mat4 projection;"
    "varying vec2 vary_uv;"
    "void main() {"
    " vec4 vertex = vec4(position.x, position.y, position.z, 1.0);"
    " gl_Position = modelview * vertex * projection;"
    " vary_uv = uv;"
    "}";

constexpr const char* kTextureFragmentShader =
    "precision highp float;"
    "uniform sampler2D texture;"
    "uniform vec4 color;"
    "varying vec2 vary_uv;"
    "void main() {"
    " gl_FragColor = texture2D(texture, vary_uv) * color;"
    "}";

// The joined literals make one long line, but a preprocessor directive must end with its line,
// hence the \n. It also has to come before the other statements.
constexpr const char* kMovieFragmentShader =
    "#extension GL_OES_EGL_image_external : require\n"
    "precision highp float;"
    "uniform samplerExternalOES texture;"
    "uniform vec4 color;"
    "varying vec2 vary_uv;"
    "void main() {"
    " gl_FragColor = texture2D(texture, vary_uv) * color;"
    "}";

// The shader and the program getter have the same signature, so one pointer type serves both. A
// longer log is cut to 1023 characters and a terminator.
void PrintInfoLog(GLuint name, PFNGLGETSHADERINFOLOGPROC getLog) {
    // Zeroed, so that the log reads as empty if GL writes nothing.
    std::array<char, 1024> log{};
    getLog(name, log.size(), nullptr, log.data());
    if (log[0] != '\0') OS_Printf("InfoLog:\n%s\n\n", log.data());
}

void AttachShader(GLuint program, GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    // The null length tells GL that the source ends at its terminator.
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    PrintInfoLog(shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // takes effect when the program is deleted
}

// Both shaders must be attached before the link, and the locations can be asked for only after it.
ShaderProgram Build(const char* vertexSource, const char* fragmentSource) {
    GlObject program = GlObject::NewProgram();
    const GLuint name = program.Name();
    AttachShader(name, GL_VERTEX_SHADER, vertexSource);
    AttachShader(name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name);
    PrintInfoLog(name, glGetProgramInfoLog);
    // `name` is a plain copy, so the lookups below still work once `program` has been moved from.
    return {.program = std::move(program),
            .position = glGetAttribLocation(name, "position"),
            .uv = glGetAttribLocation(name, "uv"),
            .modelview = glGetUniformLocation(name, "modelview"),
            .projection = glGetUniformLocation(name, "projection"),
            .color = glGetUniformLocation(name, "color")};
}

}  // namespace

ShaderProgram ShaderProgram::BuildColor() { return Build(kColorVertexShader, kColorFragmentShader); }
ShaderProgram ShaderProgram::BuildTexture() { return Build(kTextureVertexShader, kTextureFragmentShader); }
ShaderProgram ShaderProgram::BuildMovie() { return Build(kTextureVertexShader, kMovieFragmentShader); }
