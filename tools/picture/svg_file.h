#pragma once

#include <filesystem>

#include "tools/picture/picture.h"

// An SVG file with its values substituted, ready to be drawn inside other pictures.
class SvgFile {
public:
    SvgFile(const std::filesystem::path& path, const Scope& scope);

    // Without a size, both have their own.
    Picture Whole(std::optional<Extent> size) const;
    Picture Element(const std::string& id, std::optional<Extent> size, const Location& usedAt) const;

private:
    std::string name_;
    std::string svg_;  // From the root element on.
    std::string idSuffix_;
    Extent size_;
};
