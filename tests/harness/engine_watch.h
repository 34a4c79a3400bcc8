// What the engine has asked for, noted for as long as this object lives.
#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "platform/display/display.h"

struct EngineWatch {
    // Pictures are read only when drawn, so the watch looks for them itself if `checkPictures` is set.
    explicit EngineWatch(bool checkPictures);
    ~EngineWatch();
    EngineWatch(const EngineWatch&) = delete;
    EngineWatch& operator=(const EngineWatch&) = delete;

    bool checksPictures = false;
    std::set<std::string> missing;  // such as "file : /stext/sys_1.txt"
    std::vector<std::string> sounds;
    std::array<std::array<std::string, kPlaneCount>, kScreenCount> backgrounds;  // of the game layer
};
