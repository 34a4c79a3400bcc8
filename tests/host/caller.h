// Calls a service's methods as the library does, without a library.
#pragma once

#include <stdexcept>

#include "host/java/method_table.h"

class Caller {
public:
    MethodTable& Methods() { return methods_; }

    // Builds the JNI signature from the C++ types, so the types given must match the bound method
    // exactly: Call<int>(name, 0, 0) looks for "(II)I". Pass texts as std::string, not as
    // literals, and name the result type, since it is part of the signature.
    template <typename Result = void, typename... Arguments>
    Result Call(const std::string& name, Arguments... arguments) {
        std::string signature = "(";
        ((signature += JavaTypeName<Arguments>()), ...);
        (signature += ')') += JavaTypeName<Result>();
        const JavaMethod* method = methods_.Find(name, signature);
        if (!method) throw std::logic_error("no method " + name + signature);

        const JavaValue result = methods_.Call(*method, std::vector<JavaValue>{ToJavaValue(arguments)...});
        if constexpr (!std::is_void_v<Result>) return FromJavaValue<Result>(result);
    }

private:
    MethodTable methods_;
};
