#pragma once

#include <algorithm>
#include <string_view>

#include "platform/fixed_text.h"

// A path with its last letters replaced by as many others.
inline Path WithExtension(std::string_view path, std::string_view extension) {
    Path result(path.substr(0, path.size() - std::min(path.size(), extension.size())));
    result += extension;
    return result;
}
