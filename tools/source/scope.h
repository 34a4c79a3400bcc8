#pragma once

#include <map>
#include <string>
#include <string_view>

#include "tools/source/line.h"

// The named values that a line can use. Every value is a text; expressions read it as a number where needed.
class Scope {
public:
    // Names that this scope lacks are looked up in `outer`, which must outlive it.
    explicit Scope(const Scope* outer = nullptr) : outer_(outer) {}

    void Set(const std::string& name, const std::string& value) { values_[name] = value; }
    const std::string* Find(std::string_view name) const;

    // A copy that depends on the outermost scope alone, and so may outlive those between.
    Scope Flattened() const;

    enum class Escape { None, Xml };

    // The text with every `$name` and `${expression}` replaced by its value.
    std::string Substitute(std::string_view text, const Location& where, Escape escape = Escape::None) const;

private:
    const Scope* outer_ = nullptr;
    std::map<std::string, std::string, std::less<>> values_;
};
