/*
 * Looks methods up by name and exact signature, and tells the observer of a call before the body
 * runs.
 */
#include "host/java/method_table.h"

const JavaMethod* MethodTable::Find(std::string_view name, std::string_view signature) const {
    for (const JavaMethod& method : methods_) {
        if (method.name == name && method.signature == signature) return &method;
    }
    return nullptr;
}

JavaValue MethodTable::Call(const JavaMethod& method, std::span<const JavaValue> arguments) const {
    if (observer_) observer_(method, arguments);
    return method.body(arguments);
}

// Rebinding swaps the body in place, and a deque that grows at its end moves no element, so
// pointers from Find stay valid.
JavaMethod& MethodTable::Add(JavaMethod method) {
    for (JavaMethod& known : methods_) {
        if (known.name == method.name && known.signature == method.signature) {
            known.body = std::move(method.body);
            return known;
        }
    }
    return methods_.emplace_back(std::move(method));
}
