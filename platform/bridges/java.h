// How library code reaches the activity, from whichever of the two threads is running.
#pragma once

#include <jni.h>

extern JavaVM* javaVM;
extern JNIEnv* jniEnv;        // of the running thread
extern jobject activityRef;   // global; lives for one render call
extern jclass activityClass;  // local to the running thread

// The game thread is attached to the virtual machine only while it runs a game frame.
void OS_AttachCurrentThread();
void OS_DetachCurrentThread();

// Holds activityRef for the length of one call from the activity.
class ActivityScope {
public:
    ActivityScope(JNIEnv* env, jobject activity);
    ~ActivityScope();
    ActivityScope(const ActivityScope&) = delete;
    ActivityScope& operator=(const ActivityScope&) = delete;

private:
    JNIEnv* env_;
};

// Within an ActivityScope: lets the render thread use the bridges while the game thread sleeps.
class RenderThreadScope {
public:
    explicit RenderThreadScope(JNIEnv* env);
    ~RenderThreadScope();
    RenderThreadScope(const RenderThreadScope&) = delete;
    RenderThreadScope& operator=(const RenderThreadScope&) = delete;
};
