#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "src/script/master_object.h"

// A dry run follows a script's branches without showing or changing anything, to learn where it leads.
// Constructing a ScriptObject clears all three.
extern bool isQuestionCheck;  // a dry run is on
extern bool isQuestionExist;  // it would have started a puzzle
extern int NextEvent;         // the event that it would have started, or 0

// One script file. A script runs to its end within one call; frames pass inside its waiting commands.
class ScriptObject {
public:
    ScriptObject();

    // A missing or damaged file is an empty script.
    void Load(std::string_view path);

    void Do(MasterObject& target) const;

private:
    std::vector<uint8_t> stream_;
};

// Loads and runs a script. Without a target it can only change the game's state and the screen.
void RunScript(std::string_view path, MasterObject& target);
void RunScript(std::string_view path);
