// The records behind texture ids, shared by texture.cpp and the renderer.
#pragma once

#include <map>
#include <vector>

#include "platform/display/gl_object.h"
#include "platform/display/texture.h"
#include "platform/fixed_text.h"
#include "platform/geometry.h"

// A texel is red, green, blue and alpha, a byte each.
inline constexpr size_t kTexelBytes = 4;
inline constexpr size_t kAlphaByte = 3;

struct TEX {
    int width = 0;  // of the image, in texels; a PNG's is 0 until it is decoded
    int height = 0;
    PointF texelSize;  // 1 / the padded size
    Path path;         // empty for a buffer texture
    GlObject glTexture;
    std::vector<uint8_t> pixels;  // of a buffer texture
    bool needsUpload = false;
};

std::map<TextureId, TEX>& TextureMap();

// Null for an unknown id.
TEX* FindTexture(TextureId id);
