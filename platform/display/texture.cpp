/*
 * Hands out texture ids and keeps the record behind each in one ordered map, which the renderer
 * shares. Loading stores a path and creating stores a pixel buffer; no GL texture is made here.
 * Changed pixels are only marked with needsUpload.
 */
#include "platform/display/texture.h"

#include <algorithm>

#include "platform/display/texture_table.h"
#include "platform/never_destroyed.h"

namespace {

// Under the smallest free id.
TextureId Register(TEX texture) {
    // The map runs in ascending order, so the first mismatch is the first gap: with ids 1, 2 and 4
    // in use, the loop stops at 4 and answers 3. A deleted id is therefore given out again.
    TextureId id = kNoTexture + 1;
    for (const auto& entry : TextureMap()) {
        if (entry.first != id) break;
        ++id;
    }
    TextureMap().emplace(id, std::move(texture));
    return id;
}

}  // namespace

std::map<TextureId, TEX>& TextureMap() {
    static NeverDestroyed<std::map<TextureId, TEX>> textureMap;
    return *textureMap;
}

TEX* FindTexture(TextureId id) {
    const auto found = TextureMap().find(id);
    return found == TextureMap().end() ? nullptr : &found->second;
}

TextureId GX_LoadTexture(std::string_view path) { return Register({.path = Path(path)}); }

TextureId GX_CreateTexture(int width, int height) {
    TEX texture = {.width = std::max(width, 0), .height = std::max(height, 0), .needsUpload = true};
    // The new bytes are 0, which makes each texel transparent.
    texture.pixels.resize(kTexelBytes * texture.width * texture.height);
    return Register(std::move(texture));
}

void GX_SetTextureImage(TextureId id, std::span<const uint8_t> rgba) {
    TEX* texture = FindTexture(id);
    if (!texture || texture->pixels.empty()) return;
    // A short image replaces only the leading bytes; what exceeds the buffer is dropped.
    std::copy_n(rgba.begin(), std::min(rgba.size(), texture->pixels.size()), texture->pixels.begin());
    texture->needsUpload = true;
}

void GX_DeleteTexture(TextureId id) { TextureMap().erase(id); }

std::string_view GX_GetTexturePath(TextureId id) {
    const TEX* texture = FindTexture(id);
    return texture ? texture->path.view() : std::string_view();
}
