/*
 * Replaces dollar signs in a text by values found through a chain of scopes. A lookup tries the
 * scope itself first and then moves outward, so an inner name hides an outer one. The text is
 * consumed from the front, and what an expression yields is appended without being scanned again,
 * so a value may hold a dollar sign.
 */
#include "tools/source/scope.h"

#include "tools/source/expression.h"

namespace {

std::string EscapeXml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&apos;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

// Takes what follows a dollar sign off the front of the text.
std::string_view TakeExpression(std::string_view& text, const Location& where) {
    const bool braced = text.starts_with('{');
    // The first closing brace ends the expression, so it cannot hold one itself. From "{a}b" this
    // takes "a" and leaves "b".
    const size_t end = braced ? text.find('}') : NameLength(text);
    if (end == std::string_view::npos) Fail(where, "\"${\" is not closed");
    if (end == 0) Fail(where, "a name must follow \"$\"; \"$$\" is a dollar sign");
    const std::string_view expression = braced ? text.substr(1, end - 1) : text.substr(0, end);
    text.remove_prefix(braced ? end + 1 : end);
    return expression;
}

}  // namespace

const std::string* Scope::Find(std::string_view name) const {
    if (const auto found = values_.find(name); found != values_.end()) return &found->second;
    return outer_ ? outer_->Find(name) : nullptr;
}

Scope Scope::Flattened() const {
    // The outermost scope is not copied but pointed at, so names set there later are still found.
    if (!outer_) return Scope(this);
    Scope flat = outer_->Flattened();
    // Set after the outer values, so that the inner ones win.
    for (const auto& [name, value] : values_) flat.Set(name, value);
    return flat;
}

std::string Scope::Substitute(std::string_view text, const Location& where, Escape escape) const {
    std::string result;
    for (size_t dollar = 0; (dollar = text.find('$')) != std::string_view::npos;) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        if (text.starts_with('$')) {
            result += '$';
            text.remove_prefix(1);
            continue;
        }
        const std::string value = Evaluate(TakeExpression(text, where), *this, where);
        result += escape == Escape::Xml ? EscapeXml(value) : value;
    }
    return result += text;
}
