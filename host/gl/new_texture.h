// A texture of the player's own, beside the library's.
#pragma once

#include <GLES2/gl2.h>

// An RGBA texture of this size, clamped at its edges and left bound. Without pixels its content is undefined.
GLuint NewTexture(GLint filter, int width, int height, const void* rgba);
