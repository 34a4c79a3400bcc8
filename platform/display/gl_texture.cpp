/*
 * Keeps a GL texture behind each texture record, made when GL_BindTexture finds that the record
 * has no valid name. A record with a path is filled from its PNG; one without is a pixel buffer,
 * which gets blank storage and then its pixels. Later changes to a buffer are uploaded at its next
 * bind, when needsUpload is set. Binding goes through gl_batch, so triangles gathered with another
 * texture are drawn first.
 */
#include "platform/display/gl_texture.h"

#include "platform/display/gl_batch.h"
#include "platform/display/texture_image.h"
#include "platform/files/file_system.h"

namespace {

// Stays bound on return, because Upload writes to whatever texture is bound.
GlObject NewBoundTexture(GLint filter) {
    GlObject texture = GlObject::NewTexture();
    gl_batch::BindTexture(texture.Name());
    GL_SetSampling(GL_TEXTURE_2D, filter);
    return texture;
}

void Upload(const RgbaImage& image) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
}

// An empty image when the file is missing, damaged, or more than a texture can hold.
RgbaImage ReadPng(std::string_view path) {
    FSFile file;
    if (!FS_OpenFile(&file, path)) return {};
    std::vector<uint8_t> bytes(FS_GetLength(&file));
    // Cuts the buffer to what was really read, so that the decoder sees no filler after a short
    // read.
    bytes.resize(FS_ReadFile(&file, bytes));
    FS_CloseFile(&file);

    RgbaImage image = GL_LoadPNG(bytes).value_or(RgbaImage());
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    if (image.width > limit || image.height > limit) return {};
    return image;
}

// Texture coordinates span the padded image, not the picture: if 200 pixels were padded to 256, a
// texel would be 1/256 and the picture would end at 200/256.
PointF TexelSize(const RgbaImage& padded) {
    return {1.0f / static_cast<float>(padded.width), 1.0f / static_cast<float>(padded.height)};
}

// A file that cannot be read gives a transparent texture, and so is not tried again in every frame.
void CreateFromFile(TEX& texture) {
    const RgbaImage image = ReadPng(texture.path);
    RgbaImage padded = Padded(image);
    BleedColor(padded);
    // The size without padding, which is what GL_GetTextureSize reports. It is 0, 0 for an
    // unreadable file.
    texture.width = image.width;
    texture.height = image.height;
    texture.texelSize = TexelSize(padded);
    texture.glTexture = GL_UploadImage(padded);
}

// The padding is uploaded once, here; after that only the buffer's own pixels are.
void CreateForBuffer(TEX& texture) {
    RgbaImage blank = {PaddedSize(texture.width), PaddedSize(texture.height)};
    blank.rgba.resize(kTexelBytes * blank.width * blank.height);
    texture.texelSize = TexelSize(blank);
    texture.glTexture = NewBoundTexture(GL_NEAREST);
    Upload(blank);
    // Makes GL_BindTexture copy the pixels in right after this returns.
    texture.needsUpload = true;
}

}  // namespace

const TEX* GL_BindTexture(TextureId id) {
    TEX* texture = FindTexture(id);
    if (!texture) {
        gl_batch::BindTexture(0);
        return nullptr;
    }
    // True before the first use, after GL_Resume, and once the texture's context is known to be
    // lost.
    if (texture->glTexture.Name() == 0) {
        if (texture->path.empty()) {
            CreateForBuffer(*texture);
        } else {
            CreateFromFile(*texture);
        }
    }
    gl_batch::BindTexture(texture->glTexture.Name());
    // Clears the flag as it reads it, so each change is uploaded once.
    if (std::exchange(texture->needsUpload, false)) {
        gl_batch::Flush();  // what has been gathered shows the old pixels
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture->width, texture->height, GL_RGBA, GL_UNSIGNED_BYTE,
                        texture->pixels.data());
    }
    return texture;
}

// Measuring also loads and binds, so asking about another texture than the bound one ends the
// current batch.
Point2D GL_GetTextureSize(TextureId id) {
    const TEX* texture = GL_BindTexture(id);
    return texture ? Point2D{texture->width, texture->height} : Point2D();
}

GlObject GL_UploadImage(const RgbaImage& image) {
    GlObject texture = NewBoundTexture(GL_LINEAR);
    Upload(image);
    return texture;
}

void GL_SetSampling(GLenum target, GLint filter) {
    glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // GL's default minifying filter for 2D textures expects mipmaps, which are not made here;
    // without this the texture would be incomplete.
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, filter);
}
