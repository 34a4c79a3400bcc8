/*
 * Uploads the pixels to a temporary 2D texture, wraps that in an EGL image and attaches the image
 * to the external texture. The image handle and the temporary texture can go at once, because the
 * storage lives on through the external one.
 */
#include "host/movie/external_texture.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

// Needs width * height * 4 bytes of pixels; without a current context it does nothing.
void FillExternalTexture(unsigned texture, int width, int height, std::span<const uint8_t> pixels) {
    const auto attachImage = reinterpret_cast<PFNGLEGLIMAGETARGETTEXTURE2DOESPROC>(
        eglGetProcAddress("glEGLImageTargetTexture2DOES"));
    const EGLContext context = eglGetCurrentContext();
    if (!attachImage || context == EGL_NO_CONTEXT) return;

    GLint boundBefore = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &boundBefore);

    // An external texture takes no pixels directly: they come by way of an ordinary one.
    GLuint carrier = 0;
    glGenTextures(1, &carrier);
    glBindTexture(GL_TEXTURE_2D, carrier);
    // The default filter expects mipmaps, and this texture has only its base level.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    const EGLDisplay display = eglGetCurrentDisplay();
    // Without this, the pixels could become undefined when the image is made.
    const EGLAttrib attributes[] = {EGL_IMAGE_PRESERVED, EGL_TRUE, EGL_NONE};
    const auto source = reinterpret_cast<EGLClientBuffer>(uintptr_t{carrier});
    if (const EGLImage image = eglCreateImage(display, context, EGL_GL_TEXTURE_2D, source, attributes)) {
        glBindTexture(GL_TEXTURE_EXTERNAL_OES, texture);
        attachImage(GL_TEXTURE_EXTERNAL_OES, image);
        eglDestroyImage(display, image);
    }

    // The caller's 2D binding is put back, as its own drawing may rely on it.
    glBindTexture(GL_TEXTURE_2D, boundBefore);
    glDeleteTextures(1, &carrier);
}
