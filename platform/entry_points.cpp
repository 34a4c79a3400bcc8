/*
 * Passes the activity's calls on to the game: a render call runs the game frames and then draws,
 * and the others forward the window size, the stopping and starting of sound, and the request for
 * a movie texture.
 */
#include "platform/entry_points.h"

#include "device/audio_kit.h"
#include "platform/bridges/java.h"
#include "platform/bridges/movie.h"
#include "platform/display/compositor.h"
#include "platform/display/gl_renderer.h"
#include "platform/display/view.h"
#include "platform/input.h"

// Java runs this on loading the library, before the other methods can be called.
jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    javaVM = vm;
    return JNI_VERSION_1_6;
}

void Java_com_Korvex_VN4S_MainActivity_render(JNIEnv* env, jobject activity, jint frames, jint keys,
                                              jint touchCount, jfloat x0, jfloat y0, jfloat x1, jfloat y1) {
    const ActivityScope call(env, activity);
    RunGameFrames(frames, {.keys = keys, .touchCount = touchCount, .fingers = {{{x0, y0}, {x1, y1}}}});
    // Begins only after the game frames, so it covers the drawing alone, while `call` covers both.
    const RenderThreadScope drawing(env);
    GX_Render();
}

void Java_com_Korvex_VN4S_MainActivity_setViewSize(JNIEnv*, jobject, jint width, jint height) {
    GX_SetScreenSize(width, height);
}

void Java_com_Korvex_VN4S_MainActivity_suspend(JNIEnv*, jobject) { criAtomEx_StopSound_ANDROID(); }

void Java_com_Korvex_VN4S_MainActivity_resume(JNIEnv*, jobject) {
    criAtomEx_StartSound_ANDROID();
    GL_Resume();
}

// JNI writes an underscore in a Java method name as _1, so Java knows this one as
// MO_CreateTexture.
jint Java_com_Korvex_VN4S_MainActivity_MO_1CreateTexture(JNIEnv*, jobject, jint width, jint height) {
    return static_cast<jint>(MO_CreateTexture(width, height));
}
