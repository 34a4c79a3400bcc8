// Calls a method of the activity by its name and JNI signature:
//
//     CallActivity("UI_ShowToast", "(Ljava/lang/String;)V", text);
//     return CallActivity<bool>("NFC_Start", "()Z");
//
// The arguments are bool, int, float, texts, spans of bytes and nullptr; the result is void, bool, int,
// int64_t or a LocalRef. A method that is missing or throws answers false, 0 or null.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "platform/bridges/java.h"
#include "platform/bridges/java_object.h"

namespace activity_call {

template <typename T>
concept Primitive = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float>;

// Convert makes an argument's Java object, if it needs one, and Pass lends that to the call.
auto Convert(Primitive auto value) { return value; }
inline LocalRef Convert(std::nullptr_t) { return nullptr; }
inline LocalRef Convert(std::string_view text) { return JNI_NewString(text); }
inline LocalRef Convert(std::span<const uint8_t> bytes) { return JNI_NewByteArray(bytes); }

auto Pass(Primitive auto value) { return value; }
inline jobject Pass(const LocalRef& object) { return object.get(); }

// What a call has answered means nothing if it threw.
template <typename T>
T UnlessThrown(T result) {
    return JNI_ClearException() ? T() : result;
}

template <typename Result>
Result Invoke(jmethodID method, auto... arguments) {
    if constexpr (std::is_void_v<Result>) {
        jniEnv->CallVoidMethod(activityRef, method, arguments...);
        JNI_ClearException();
    } else if constexpr (std::is_same_v<Result, bool>) {
        return UnlessThrown(jniEnv->CallBooleanMethod(activityRef, method, arguments...)) != JNI_FALSE;
    } else if constexpr (std::is_same_v<Result, int>) {
        return UnlessThrown(jniEnv->CallIntMethod(activityRef, method, arguments...));
    } else if constexpr (std::is_same_v<Result, int64_t>) {
        return UnlessThrown(jniEnv->CallLongMethod(activityRef, method, arguments...));
    } else {
        return LocalRef(UnlessThrown(jniEnv->CallObjectMethod(activityRef, method, arguments...)));
    }
}

}  // namespace activity_call

template <typename Result = void>
Result CallActivity(const char* name, const char* signature, const auto&... arguments) {
    using namespace activity_call;
    const jmethodID method = UnlessThrown(jniEnv->GetMethodID(activityClass, name, signature));
    return method ? Invoke<Result>(method, Pass(Convert(arguments))...) : Result();
}

// The same for a static method that answers an object.
LocalRef CallActivityClass(const char* name, const char* signature, const auto&... arguments) {
    using namespace activity_call;
    const jmethodID method = UnlessThrown(jniEnv->GetStaticMethodID(activityClass, name, signature));
    if (!method) return nullptr;
    return LocalRef(
        UnlessThrown(jniEnv->CallStaticObjectMethod(activityClass, method, Pass(Convert(arguments))...)));
}

// For the many methods that take nothing and answer a text.
inline LocalRef AskActivityForText(const char* name) {
    return CallActivity<LocalRef>(name, "()Ljava/lang/String;");
}
