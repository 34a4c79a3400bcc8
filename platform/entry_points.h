// All that the library exports. The activity calls the five methods on its render thread.
#pragma once

#include <jni.h>

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);

// Runs `frames` game frames with this input, then draws.
JNIEXPORT void JNICALL Java_com_Korvex_VN4S_MainActivity_render(JNIEnv* env, jobject activity, jint frames,
                                                                jint keys, jint touchCount, jfloat x0,
                                                                jfloat y0, jfloat x1, jfloat y1);

JNIEXPORT void JNICALL Java_com_Korvex_VN4S_MainActivity_setViewSize(JNIEnv* env, jobject activity,
                                                                     jint width, jint height);

JNIEXPORT void JNICALL Java_com_Korvex_VN4S_MainActivity_suspend(JNIEnv* env, jobject activity);

// The GL context may be a new one: every GL object is made again at its next use.
JNIEXPORT void JNICALL Java_com_Korvex_VN4S_MainActivity_resume(JNIEnv* env, jobject activity);

// Answers the name of the external texture that is to receive a movie's frames.
JNIEXPORT jint JNICALL Java_com_Korvex_VN4S_MainActivity_MO_1CreateTexture(JNIEnv* env, jobject activity,
                                                                           jint width, jint height);
}
