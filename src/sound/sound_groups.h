// Which music and which two groups of effects go with each room, puzzle, event and other screen.
#pragma once

#include <optional>

struct SoundGroups {
    std::optional<int> music;
    int seGroup1 = 0;
    int seGroup2 = 0;
};

// Each answers for any number. An event without music returns to the saved one; a puzzle or another screen
// without music keeps what is playing.
namespace soundGroupTable {

SoundGroups Room(int room);
SoundGroups Puzzle(int puzzle);
SoundGroups Event(int event);
SoundGroups OtherScreen(int screen);

}  // namespace soundGroupTable
