// The GL side of textures. Render thread only.
#pragma once

#include "platform/bridges/png.h"
#include "platform/display/texture_table.h"

// Binds the id's GL texture, making and filling it first where needed, and answers its record. An unknown id
// binds texture 0 and answers null.
const TEX* GL_BindTexture(TextureId id);

// Decodes a PNG that has not been yet. 0, 0 for an unknown id and for a missing or damaged file.
Point2D GL_GetTextureSize(TextureId id);

// A new texture, left bound, that holds the image and is filtered linearly.
GlObject GL_UploadImage(const RgbaImage& image);

// Sets the filter of the texture bound to `target`, and clamps it to its edges.
void GL_SetSampling(GLenum target, GLint filter);
