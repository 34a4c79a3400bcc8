// Java's values as the activity's C++ code sees them, and their names in a method signature.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

// Objects that have no content, only an identity.
struct ActivityObject {};
struct ActivityClassObject {};
struct AssetManagerObject {};

// std::monostate is null, and the result of a void method. Texts are standard UTF-8.
using JavaValue = std::variant<std::monostate, bool, int, int64_t, float, std::string, std::vector<uint8_t>,
                               std::vector<int>, std::vector<float>, ActivityObject, ActivityClassObject,
                               AssetManagerObject>;

template <typename T>
inline constexpr bool kIsOptional = false;
template <typename T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

template <typename T>
constexpr std::string_view JavaTypeName() {
    if constexpr (kIsOptional<T>) return JavaTypeName<typename T::value_type>();
    if (std::is_void_v<T>) return "V";
    if (std::is_same_v<T, bool>) return "Z";
    if (std::is_same_v<T, int>) return "I";
    if (std::is_same_v<T, int64_t>) return "J";
    if (std::is_same_v<T, float>) return "F";
    if (std::is_same_v<T, std::string>) return "Ljava/lang/String;";
    if (std::is_same_v<T, std::vector<uint8_t>>) return "[B";
    if (std::is_same_v<T, std::vector<int>>) return "[I";
    if (std::is_same_v<T, std::vector<float>>) return "[F";
    if (std::is_same_v<T, AssetManagerObject>) return "Landroid/content/res/AssetManager;";
    return {};
}

// Null becomes nullopt for an optional, and an empty text or array otherwise.
template <typename T>
T FromJavaValue(const JavaValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return T{};
    if constexpr (kIsOptional<T>) {
        return std::get<typename T::value_type>(value);
    } else {
        return std::get<T>(value);
    }
}

template <typename T>
JavaValue ToJavaValue(T value) {
    if constexpr (kIsOptional<T>) {
        return value ? ToJavaValue(std::move(*value)) : JavaValue();
    } else {
        return JavaValue(std::in_place_type<T>, std::move(value));
    }
}
