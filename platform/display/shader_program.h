#pragma once

#include "platform/display/gl_object.h"

// A linked program and where its inputs are; -1 for an input that it lacks.
struct ShaderProgram {
    // Render thread. Each draws in the colour `color`: plain, or multiplied with a 2D or an external texture.
    static ShaderProgram BuildColor();
    static ShaderProgram BuildTexture();
    static ShaderProgram BuildMovie();

    GlObject program;
    GLint position = -1;
    GLint uv = -1;
    GLint modelview = -1;
    GLint projection = -1;
    GLint color = -1;
};
