// The activity's methods, by name and signature. The signature follows from the callable's C++ types:
//
//     table.Bind("NFC_Start", [this] { return Start(); });                      // ()Z
//     table.Bind("UI_ShowToast", [this](const std::string& text) { ... });      // (Ljava/lang/String;)V
//
// The types are bool, int, int64_t, float, std::string and vectors of uint8_t, int and float; wrap a text
// or an array in std::optional where it may be null.
#pragma once

#include <deque>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "host/java/java_value.h"

struct JavaMethod {
    using Body = std::function<JavaValue(std::span<const JavaValue> arguments)>;

    std::string name;
    std::string signature;
    bool isStatic = false;
    Body body;
};

class MethodTable {
public:
    using Observer = std::function<void(const JavaMethod& method, std::span<const JavaValue> arguments)>;

    // Binding a name and signature again replaces the body; a static method stays static.
    template <typename Callable>
    void Bind(std::string_view name, Callable callable) {
        Add(Describe(name, std::function(std::move(callable))));
    }
    template <typename Callable>
    void BindStatic(std::string_view name, Callable callable) {
        Add(Describe(name, std::function(std::move(callable)))).isStatic = true;
    }

    // Null when there is no such method. A method keeps its address for as long as the table lives.
    const JavaMethod* Find(std::string_view name, std::string_view signature) const;
    const std::deque<JavaMethod>& Methods() const { return methods_; }

    JavaValue Call(const JavaMethod& method, std::span<const JavaValue> arguments) const;

    // Told of each call before it is made.
    void SetObserver(Observer observer) { observer_ = std::move(observer); }

private:
    template <typename Result, typename... Parameters>
    static JavaMethod Describe(std::string_view name, std::function<Result(Parameters...)> function) {
        static_assert(!JavaTypeName<Result>().empty(), "the result has no Java type");
        static_assert((!JavaTypeName<std::decay_t<Parameters>>().empty() && ...),
                      "a parameter has no Java type");

        std::string signature = "(";
        ((signature += JavaTypeName<std::decay_t<Parameters>>()), ...);
        (signature += ')') += JavaTypeName<Result>();

        auto body = [function = std::move(function)](std::span<const JavaValue> arguments) {
            return Apply(function, arguments, std::index_sequence_for<Parameters...>());
        };
        return {std::string(name), std::move(signature), false, std::move(body)};
    }

    template <typename Result, typename... Parameters, size_t... kIndex>
    static JavaValue Apply(const std::function<Result(Parameters...)>& function,
                           [[maybe_unused]] std::span<const JavaValue> arguments,
                           std::index_sequence<kIndex...>) {
        if constexpr (std::is_void_v<Result>) {
            function(FromJavaValue<std::decay_t<Parameters>>(arguments[kIndex])...);
            return {};
        } else {
            return ToJavaValue(function(FromJavaValue<std::decay_t<Parameters>>(arguments[kIndex])...));
        }
    }

    JavaMethod& Add(JavaMethod method);

    std::deque<JavaMethod> methods_;
    Observer observer_;
};
