/*
 * Calls C++ methods through the JNI environment of a JavaMachine, the way native code would call
 * Java. The fixture opens a native call, takes the environment and the activity from it, and sends
 * texts through a bound Echo that notes what arrived and returns a prepared answer. The tests
 * cover overloads, text encoding and the lifetime of references, and lastly the misuse that must
 * end the process.
 */
#include "host/java/java_machine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

namespace {

constexpr const char* kEchoSignature = "(Ljava/lang/String;)Ljava/lang/String;";

class JavaMachineTest : public testing::Test {
protected:
    JavaMachineTest() {
        methods.Bind("Echo", [this](const std::optional<std::string>& text) {
            received = text;
            return answer;
        });
    }

    jstring Echo(jobject text) {
        return static_cast<jstring>(
            env->CallObjectMethod(activity, env->GetMethodID(activityClass, "Echo", kEchoSignature), text));
    }

    std::string Bytes(jstring text) {
        const char* bytes = env->GetStringUTFChars(text, nullptr);
        const std::string copy = bytes;
        env->ReleaseStringUTFChars(text, bytes);
        return copy;
    }

    // What Echo was last given, and what it will answer; nullopt stands for null in both
    // directions.
    std::optional<std::string> received;
    std::optional<std::string> answer;

    // The order of these members is needed: the machine is built on the table, the call on the
    // machine, and the environment and the references come from the call.
    MethodTable methods;
    JavaMachine machine{methods};
    JavaMachine::NativeCall call{machine};
    JNIEnv* env = call.Env();
    jobject activity = call.This();
    jclass activityClass = env->GetObjectClass(activity);
};

TEST_F(JavaMachineTest, CarriesArgumentsAndTellsOverloadsApart) {
    methods.Bind("Sum", [](int a) { return a; });
    methods.Bind("Sum", [](bool negate, float a, int64_t b, const std::vector<uint8_t>& c) {
        return (negate ? -1 : 1) * (static_cast<int64_t>(a * 2) + b + c.at(1));
    });
    const jmethodID single = env->GetMethodID(activityClass, "Sum", "(I)I");
    // Rebinding the same signature after the ID was fetched must not make the ID stale: the call
    // reaches the new function and gives 6 + 1 = 7.
    methods.Bind("Sum", [](int a) { return a + 1; });
    EXPECT_EQ(env->CallIntMethod(activity, single, 6), 7);

    const jbyteArray bytes = env->NewByteArray(2);
    // Arrives as the unsigned byte 255, at index 1, which is the one that the method reads.
    const jbyte minusOne = -1;
    env->SetByteArrayRegion(bytes, 1, 1, &minusOne);
    const jmethodID mixed = env->GetMethodID(activityClass, "Sum", "(ZFJ[B)J");
    // 1.5 * 2 = 3, plus 2^40, plus 255, negated. 2^40 does not fit into 32 bits, so a shortened
    // long would show.
    EXPECT_EQ(env->CallLongMethod(activity, mixed, JNI_TRUE, 1.5f, jlong{1} << 40, bytes),
              -((jlong{1} << 40) + 3 + 255));
}

TEST_F(JavaMachineTest, TextsCrossAsModifiedUtf8) {
    EXPECT_EQ(Echo(nullptr), nullptr);
    EXPECT_EQ(received, std::nullopt);

    // Modified UTF-8 writes the zero character as C0 80 and the emoji as two surrogates of three
    // bytes each. The bound method must see plain UTF-8 instead: 2 + 1 + 4 = 7 bytes, with the
    // length given because of the zero inside.
    const std::string modified = "é\xC0\x80\xED\xA0\xBD\xED\xB8\x80";
    answer = std::string("é\0😀", 7);
    EXPECT_EQ(Bytes(Echo(env->NewStringUTF(modified.c_str()))), modified);
    EXPECT_EQ(received, answer);

    answer = "a\xFF\xE2\x82";
    // Each of the three malformed bytes becomes a replacement character of its own, also the two
    // that begin an unfinished sequence.
    EXPECT_EQ(Bytes(Echo(nullptr)), "a\uFFFD\uFFFD\uFFFD");
}

TEST_F(JavaMachineTest, LocalReferencesEndWithTheCallOrTheAttachment) {
    const jobject global = env->NewGlobalRef(activity);
    const auto runFrames = [&] {
        // Twice the table's capacity, so a single reference left behind in each round would fill
        // it.
        for (size_t i = 0; i < 2 * ReferenceTable::kCapacity; ++i) {
            void* attached = nullptr;
            machine.AttachCurrentThread(&attached, nullptr);
            // Leaves a local reference that is never deleted; detaching has to release it.
            static_cast<JNIEnv*>(attached)->GetObjectClass(global);
            machine.DetachCurrentThread();
        }
    };
    // Runs on a thread of its own, because this one is already inside the fixture's call.
    std::thread(runFrames).join();
    for (size_t i = 0; i < 2 * ReferenceTable::kCapacity; ++i) JavaMachine::NativeCall nested(machine);

    answer = "still here";
    // The nested calls must not have ended the outer call's references, which Echo uses here.
    EXPECT_EQ(Bytes(Echo(nullptr)), answer);
}

TEST_F(JavaMachineTest, MisuseIsFatal) {
    const jmethodID echo = env->GetMethodID(activityClass, "Echo", kEchoSignature);
    const jstring stale = env->NewStringUTF("gone");
    env->DeleteLocalRef(stale);
    // The slot is in use again, so finding it occupied does not prove that a reference is current.
    const jbyteArray array = env->NewByteArray(4);  // in the stale reference's slot

    // Each EXPECT_DEATH statement runs in a child process, so none of them changes the references
    // that the next one starts with. The expected text is a regular expression, hence the escaped
    // brackets.
    EXPECT_DEATH(env->GetMethodID(activityClass, "Echo", "()V"), "no such method: Echo\\(\\)V");
    EXPECT_DEATH(env->GetStaticMethodID(activityClass, "Echo", kEchoSignature), "no such method");
    EXPECT_DEATH(env->CallIntMethod(activity, echo, nullptr), "wrong kind of call");
    EXPECT_DEATH(Echo(stale), "stale");
    EXPECT_DEATH(Echo(array), "argument");
    EXPECT_DEATH(env->DeleteGlobalRef(array), "another kind");
    // Three bytes from index 2 would end at 5, past the array's 4.
    EXPECT_DEATH(env->GetByteArrayRegion(array, 2, 3, nullptr), "out of bounds");
    // The emoji here is plain UTF-8 of four bytes, a form that modified UTF-8 does not have.
    EXPECT_DEATH(env->NewStringUTF("😀"), "not modified UTF-8");
    EXPECT_DEATH(env->FindClass("java/lang/String"), "lacks");
    EXPECT_DEATH(std::thread([&] { env->NewByteArray(1); }).join(), "outside its thread");
    // The loop has no other end than the fatal error once the local references run out.
    EXPECT_DEATH(while (true) env->NewByteArray(1), "too many references");
}

}  // namespace
