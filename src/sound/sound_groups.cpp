/*
 * Each lookup scans a short constant table of id runs from the top and takes the first run that
 * holds the id. An id outside them gets the fallback of its kind, so every number has an answer.
 * The result is a copy that the caller may change.
 */
#include "src/sound/sound_groups.h"

#include <span>

#include "src/common.h"
#include "src/sound/sound_ids.h"

namespace {

// The ids from `first` to `last`. The first run that holds an id counts.
struct Run {
    int first = 0;
    int last = 0;
    SoundGroups groups;
};

constexpr std::optional<int> kNoMusic;

constexpr Run kRooms[] = {
    {10, 10, {kMusicMain, 1, 59}},
    {12, 12, {4, 1, 58}},
};
constexpr SoundGroups kAnyRoom = {kMusicMain, 1, 57};

constexpr Run kPuzzles[] = {
    {1, 1, {kNoMusic, 4, 9}},
};
constexpr SoundGroups kAnyPuzzle = {kNoMusic, 4, 7};

// Order matters here: 171 also lies between 2 and 364, so its own run must come first. Behind the
// wide run, event 171 would get the main music and group 7 instead of no music and group 72.
constexpr Run kEvents[] = {
    {1, 1, {kMusicMain, 2, 25}},
    {171, 171, {kNoMusic, 2, 72}},
    {2, 364, {kMusicMain, 2, 7}},
};
constexpr SoundGroups kAnyEvent = {kNoMusic, 2, 7};

constexpr Run kOtherScreens[] = {
    {kSoundsOfMenus, kSoundsOfSaveList, {kNoMusic, 4, 71}},
    {5, 5, {kMusicPuzzle, 3, 9}},
};
constexpr SoundGroups kAnyOtherScreen = {kNoMusic, 0, 7};

SoundGroups Find(std::span<const Run> runs, int id, const SoundGroups& otherwise) {
    for (const Run& run : runs) {
        if (InRange(id, run.first, run.last)) return run.groups;
    }
    return otherwise;
}

}  // namespace

namespace soundGroupTable {

SoundGroups Room(int room) { return Find(kRooms, room, kAnyRoom); }
SoundGroups Puzzle(int puzzle) { return Find(kPuzzles, puzzle, kAnyPuzzle); }
SoundGroups Event(int event) { return Find(kEvents, event, kAnyEvent); }
SoundGroups OtherScreen(int screen) { return Find(kOtherScreens, screen, kAnyOtherScreen); }

}  // namespace soundGroupTable
