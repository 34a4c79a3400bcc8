// Textures as the game thread sees them: ids in a table. The GL texture behind an id is made on the render
// thread when it is first drawn.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

using TextureId = int;
inline constexpr TextureId kNoTexture = 0;

// A PNG of the data tree, not read yet. One that turns out to be missing or damaged draws nothing.
TextureId GX_LoadTexture(std::string_view path);

// A transparent texture whose RGBA pixels the game supplies.
TextureId GX_CreateTexture(int width, int height);
void GX_SetTextureImage(TextureId id, std::span<const uint8_t> rgba);

// Unknown ids are ignored.
void GX_DeleteTexture(TextureId id);

// The path that an id was loaded from; empty for any other id.
std::string_view GX_GetTexturePath(TextureId id);

// Owns a texture id.
class Texture {
public:
    Texture() = default;
    explicit Texture(TextureId id) : id_(id) {}
    Texture(Texture&& other) noexcept : id_(std::exchange(other.id_, kNoTexture)) {}
    Texture& operator=(Texture&& other) noexcept {
        std::swap(id_, other.id_);
        return *this;
    }
    ~Texture() { GX_DeleteTexture(id_); }

    TextureId Id() const { return id_; }

private:
    TextureId id_ = kNoTexture;
};
