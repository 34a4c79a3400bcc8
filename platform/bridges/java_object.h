// Java's strings and arrays, made and read on the running thread.
#pragma once

#include <jni.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

struct LocalRefDeleter {
    void operator()(jobject object) const;
};

// Owns a local reference, which must not outlive the game frame.
using LocalRef = std::unique_ptr<std::remove_pointer_t<jobject>, LocalRefDeleter>;

// Answers whether an exception was pending. While one is, hardly any JNI call is allowed.
bool JNI_ClearException();

// Null when the virtual machine is out of memory.
LocalRef JNI_NewString(std::string_view text);
LocalRef JNI_NewByteArray(std::span<const uint8_t> bytes);

// In the following, a null object counts as an empty one.

std::string JNI_ReadString(const LocalRef& string);

// Cuts the text to its destination, and leaves only zeros behind it.
void JNI_CopyJavaString(std::span<char> destination, const LocalRef& string);

int JNI_GetLength(const LocalRef& array);

// Each copies the first elements, as many as both sides have, and answers their number.
int JNI_CopyArray(std::span<uint8_t> destination, const LocalRef& byteArray);
int JNI_CopyArray(std::span<jint> destination, const LocalRef& intArray);
int JNI_CopyArray(std::span<float> destination, const LocalRef& floatArray);
