// Just enough of a Java virtual machine to present the activity to the library through real JNI. It knows
// two threads, which never run at once: the one that made it, which renders, and one that attaches itself.
// Whatever a checking machine would refuse stops the program.
#pragma once

#include <jni.h>

#include <functional>

#include "host/java/java_thread.h"

class JavaMachine : public JavaVM {
public:
    explicit JavaMachine(const MethodTable& methods);
    JavaMachine(const JavaMachine&) = delete;
    JavaMachine& operator=(const JavaMachine&) = delete;

    // Told, on that thread, whenever the second thread attaches itself.
    void SetAttachListener(std::function<void()> listener) { attachListener_ = std::move(listener); }

    // A call of one of the activity's native methods, whose local references end with it.
    class NativeCall {
    public:
        explicit NativeCall(JavaMachine& machine);
        ~NativeCall();
        NativeCall(const NativeCall&) = delete;
        NativeCall& operator=(const NativeCall&) = delete;

        JNIEnv* Env() const { return &thread_; }
        jobject This() const { return activity_; }

    private:
        JavaThread& thread_;
        uint64_t mark_ = ReferenceTable::Mark();
        jobject activity_ = nullptr;
    };

private:
    static jint Attach(JavaVM* vm, void** env, void* arguments);
    static jint Detach(JavaVM* vm);
    static jint FindEnv(JavaVM* vm, void** env, jint version);

    JavaHeap heap_;
    JavaThread renderThread_{heap_};
    JavaThread attachedThread_{heap_};
    std::function<void()> attachListener_;
};
