/*
 * Gives each known thread its JNIEnv by comparing thread ids. The constructing thread owns
 * renderThread_ for good, while attachedThread_ has one owner at a time, from Attach to Detach.
 * NativeCall marks where the render thread's local references stand, and drops those made since
 * when the call ends.
 */
#include "host/java/java_machine.h"

JavaMachine::JavaMachine(const MethodTable& methods) : JavaVM(), heap_{methods} {
    static constexpr JNIInvokeInterface_ kFunctions = {
        .AttachCurrentThread = Attach, .DetachCurrentThread = Detach, .GetEnv = FindEnv};
    functions = &kFunctions;
    renderThread_.owner = std::this_thread::get_id();
}

jint JavaMachine::Attach(JavaVM* vm, void** env, void* /*arguments*/) {
    // A thread that is already known gets its JNIEnv again, and the listener is not told.
    if (FindEnv(vm, env, JNI_VERSION_1_6) == JNI_OK) return JNI_OK;

    auto& machine = *static_cast<JavaMachine*>(vm);
    if (machine.attachedThread_.owner != std::thread::id()) JniMisuse("a third thread");
    machine.attachedThread_.owner = std::this_thread::get_id();
    if (machine.attachListener_) machine.attachListener_();
    return FindEnv(vm, env, JNI_VERSION_1_6);
}

jint JavaMachine::Detach(JavaVM* vm) {
    JavaThread& thread = static_cast<JavaMachine*>(vm)->attachedThread_;
    if (thread.owner != std::this_thread::get_id()) JniMisuse("detaching a thread that did not attach");
    // Local references end with the attachment, and an empty owner lets another thread attach.
    thread.locals.RemoveSince(0);
    thread.owner = {};
    return JNI_OK;
}

jint JavaMachine::FindEnv(JavaVM* vm, void** env, jint /*version*/) {
    auto& machine = *static_cast<JavaMachine*>(vm);
    for (JavaThread* thread : {&machine.attachedThread_, &machine.renderThread_}) {
        if (thread->owner == std::this_thread::get_id()) {
            *env = static_cast<JNIEnv*>(thread);
            return JNI_OK;
        }
    }
    *env = nullptr;
    return JNI_EDETACHED;
}

// mark_ is declared before activity_, so it is taken before this reference is added, and the
// destructor removes that one too.
JavaMachine::NativeCall::NativeCall(JavaMachine& machine)
    : thread_(machine.renderThread_), activity_(thread_.locals.Add(machine.heap_.activity)) {}

JavaMachine::NativeCall::~NativeCall() { thread_.locals.RemoveSince(mark_); }
