#pragma once

#include <cstdint>
#include <span>

// Gives an external texture of the current context a new RGBA image. The texture alone owns the image, so
// nothing is left to release, whatever becomes of the texture or the context.
void FillExternalTexture(unsigned texture, int width, int height, std::span<const uint8_t> pixels);
