// The player's command line.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "host/activity.h"
#include "platform/geometry.h"

struct Options {
    ActivitySettings activity;
    std::optional<Point2D> size;
    std::optional<long> seed;
    std::optional<std::filesystem::path> replay;
    bool help = false;
};

std::string_view Usage();

// Reads "640x1136". Throws a PlayerError that names the setting.
Point2D ParseSize(std::string_view setting, std::string_view text);

// The sample game is looked for in `programDirectory`. All paths come back absolute, and the files directory
// exists. Throws a PlayerError.
Options ParseOptions(std::span<const std::string_view> arguments,
                     const std::filesystem::path& programDirectory);
