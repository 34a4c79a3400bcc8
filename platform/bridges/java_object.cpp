/*
 * Moves texts and arrays between C++ and Java through the shared jniEnv, so it must run on a
 * thread that has entered the bridges. Text passes through modified UTF-8 in both directions.
 * Calls that may throw clear the exception before they return, and their callers see null, an
 * empty text or a count of 0 instead.
 */
#include "platform/bridges/java_object.h"

#include <algorithm>

#include "platform/bridges/java.h"
#include "platform/bridges/modified_utf8.h"
#include "platform/fixed_text.h"

namespace {

template <typename Array, typename Element>
int CopyArray(void (JNIEnv::*getRegion)(Array, jsize, jsize, Element*), const LocalRef& array,
              Element* destination, size_t capacity) {
    // Clamping to the shorter side keeps the region in bounds: an array of 20 with a capacity of
    // 16 copies 16. A null array has length 0 and so is not passed on.
    const auto count = static_cast<jsize>(std::min<size_t>(capacity, JNI_GetLength(array)));
    if (count > 0) (jniEnv->*getRegion)(static_cast<Array>(array.get()), 0, count, destination);
    return JNI_ClearException() ? 0 : count;
}

}  // namespace

void LocalRefDeleter::operator()(jobject object) const { jniEnv->DeleteLocalRef(object); }

bool JNI_ClearException() {
    if (!jniEnv->ExceptionCheck()) return false;
    jniEnv->ExceptionClear();
    return true;
}

LocalRef JNI_NewString(std::string_view text) {
    LocalRef string(jniEnv->NewStringUTF(ToModifiedUtf8(text).c_str()));
    JNI_ClearException();
    return string;
}

LocalRef JNI_NewByteArray(std::span<const uint8_t> bytes) {
    const auto length = static_cast<jsize>(bytes.size());
    const jbyteArray array = jniEnv->NewByteArray(length);
    // When memory runs out, the array is null and an exception is pending; filling has to be
    // skipped then, and the exception is cleared below.
    if (array) jniEnv->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(bytes.data()));
    JNI_ClearException();
    return LocalRef(array);
}

std::string JNI_ReadString(const LocalRef& string) {
    if (!string) return {};
    const auto javaString = static_cast<jstring>(string.get());
    const char* characters = jniEnv->GetStringUTFChars(javaString, nullptr);
    if (!characters) {
        JNI_ClearException();
        return {};
    }
    // The characters are copied into a std::string before their release, after which the pointer
    // is dead.
    std::string text = FromModifiedUtf8(characters);
    jniEnv->ReleaseStringUTFChars(javaString, characters);
    return text;
}

void JNI_CopyJavaString(std::span<char> destination, const LocalRef& string) {
    std::ranges::fill(destination, '\0');
    CopyText(destination, JNI_ReadString(string));
}

int JNI_GetLength(const LocalRef& array) {
    return array ? jniEnv->GetArrayLength(static_cast<jarray>(array.get())) : 0;
}

int JNI_CopyArray(std::span<uint8_t> destination, const LocalRef& byteArray) {
    auto* bytes = reinterpret_cast<jbyte*>(destination.data());
    return CopyArray(&JNIEnv::GetByteArrayRegion, byteArray, bytes, destination.size());
}

int JNI_CopyArray(std::span<jint> destination, const LocalRef& intArray) {
    return CopyArray(&JNIEnv::GetIntArrayRegion, intArray, destination.data(), destination.size());
}

int JNI_CopyArray(std::span<float> destination, const LocalRef& floatArray) {
    return CopyArray(&JNIEnv::GetFloatArrayRegion, floatArray, destination.data(), destination.size());
}
