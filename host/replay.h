// Input from a file: one command a line, in window pixels, with "#" starting a comment.
//
//     wait N                  N game frames
//     down X Y, move X Y, up  one game frame each
//     tap X Y                 two frames down, one up
//     key NAME                a, back, up, down or fast: one frame down, one up
//     text WORDS              answers the open editor and closes it
//     tag FILE                holds a tag against the reader
//     shot FILE.png           saves the window as it stands
//     resume                  suspends, then resumes
//
// The frames are those that the library is asked for: in fast mode it runs three for each.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/input.h"

struct ReplayStep {
    enum class Kind { Frames, Text, Tag, Shot, Resume };

    Kind kind = Kind::Frames;
    int frames = 0;  // to run with `input`
    HostInput input;
    std::string argument;  // the words, or the file
    std::string place;     // "file:line", for messages
};

using Replay = std::vector<ReplayStep>;

// Throws a PlayerError that names the first bad line.
Replay LoadReplay(const std::filesystem::path& file);
