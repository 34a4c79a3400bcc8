// One thread's JNIEnv. It offers the functions that the library uses; any other is reported as a misuse.
#pragma once

#include <jni.h>

#include <thread>
#include <vector>

#include "host/java/method_table.h"
#include "host/java/reference_table.h"

// What a machine's threads share.
struct JavaHeap {
    const MethodTable& methods;
    ReferenceTable globals;

    // Made once, so that an idle frame allocates nothing.
    JavaObject activity = std::make_shared<JavaValue>(ActivityObject());
    JavaObject activityClass = std::make_shared<JavaValue>(ActivityClassObject());
    JavaObject assetManager = std::make_shared<JavaValue>(AssetManagerObject());

    // The texts whose bytes native code holds a pointer to.
    struct Loan {
        const void* address = nullptr;
        JavaObject object;
    };
    std::vector<Loan> loans;
};

struct JavaThread : JNIEnv {
    explicit JavaThread(JavaHeap& sharedHeap);

    JavaHeap& heap;
    std::thread::id owner;  // nobody while detached
    ReferenceTable locals;
};
