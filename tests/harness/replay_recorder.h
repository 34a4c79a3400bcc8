#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/input.h"

// Writes what is fed into the game as a replay for the player. Keys cannot be recorded.
class ReplayRecorder {
public:
    explicit ReplayRecorder(const std::filesystem::path& file) : file_(file) {}
    ~ReplayRecorder() { Line(); }

    void Frame(const HostInput& input);
    void Text(std::string_view text) { Line() << "text " << text << '\n'; }
    void Shot(std::string_view name) { Line() << "shot " << name << ".png\n"; }

private:
    // Catches up with the frames in which nothing was touched.
    std::ostream& Line();

    std::ofstream file_;
    int idleFrames_ = 0;
    bool penDown_ = false;
};
