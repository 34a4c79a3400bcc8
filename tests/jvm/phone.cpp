// What a phone gives an activity and Java lacks here: the application package and a GL context.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <jni.h>

#include "device/asset_manager.h"

extern "C" {

// The characters belong to the JVM until they are released, so the path is good only within this
// call.
JNIEXPORT void JNICALL Java_com_Korvex_VN4S_Phone_mountPackage(JNIEnv* env, jclass, jstring directory) {
    const char* path = env->GetStringUTFChars(directory, nullptr);
    DeviceMountPackage(path);
    env->ReleaseStringUTFChars(directory, path);
}

// Makes an OpenGL ES 2 context current on the calling thread, which must therefore be the one that
// draws. A pbuffer of the given size takes the place of the phone's window.
JNIEXPORT jboolean JNICALL Java_com_Korvex_VN4S_Phone_makeContext(JNIEnv*, jclass, jint width, jint height) {
    const EGLint wanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_DEPTH_SIZE, 16,
        EGL_NONE};
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};

    // Mesa's surfaceless platform needs no display server. If there is no such display,
    // eglInitialize fails below and the answer is false.
    const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglInitialize(display, nullptr, nullptr) || !eglChooseConfig(display, wanted, &config, 1, &count)) {
        return false;
    }
    const EGLSurface surface = eglCreatePbufferSurface(display, config, size);
    const EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    return context != EGL_NO_CONTEXT && eglMakeCurrent(display, surface, surface, context);
}
}
