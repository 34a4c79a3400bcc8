/*
 * Points the shared jniEnv and activityClass at the thread about to run, and keeps activityRef
 * alive meanwhile. Entering derives the class from activityRef, so an ActivityScope must already
 * exist. Both threads share these globals and therefore have to take turns.
 */
#include "platform/bridges/java.h"

#include <utility>

#include "platform/os.h"

JavaVM* javaVM = nullptr;
JNIEnv* jniEnv = nullptr;
jobject activityRef = nullptr;
jclass activityClass = nullptr;

namespace {

void EnterThread(JNIEnv* env) {
    jniEnv = env;
    activityClass = env->GetObjectClass(activityRef);
}

void LeaveThread() {
    if (activityClass) jniEnv->DeleteLocalRef(std::exchange(activityClass, nullptr));
}

// Some versions of jni.h declare the parameter as void**, others as JNIEnv**.
template <typename Environment>
JNIEnv* Attach(jint (JavaVM::*attach)(Environment**, void*)) {
    Environment* env = nullptr;
    return (javaVM->*attach)(&env, nullptr) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

}  // namespace

void OS_AttachCurrentThread() {
    JNIEnv* env = Attach(&JavaVM::AttachCurrentThread);
    if (!env) OSi_Panic("platform/bridges/java", __LINE__, "cannot attach the game thread");
    EnterThread(env);
}

void OS_DetachCurrentThread() {
    // The local reference goes first, since jniEnv is no longer valid once the thread is detached.
    LeaveThread();
    javaVM->DetachCurrentThread();
}

ActivityScope::ActivityScope(JNIEnv* env, jobject activity) : env_(env) {
    activityRef = env->NewGlobalRef(activity);
}

// Uses the saved env_, because jniEnv may still hold the game thread's.
ActivityScope::~ActivityScope() { env_->DeleteGlobalRef(std::exchange(activityRef, nullptr)); }

RenderThreadScope::RenderThreadScope(JNIEnv* env) { EnterThread(env); }

RenderThreadScope::~RenderThreadScope() { LeaveThread(); }
