#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "tests/harness/harness.h"

// The sample's rooms.
enum class Place { Causeway = 1, Green, Harbour, Inn, Yard, TideRoom, Hut = 87 };

// Plays the sample's story by touch. It looks at the game to know where and when, and changes nothing itself.
// Unless it says otherwise, a step starts and ends in a room that waits for the player.
class StoryPlayer {
public:
    // The names of its screenshots start with `prefix`.
    StoryPlayer(Harness& game, std::string prefix) : game_(game), prefix_(std::move(prefix)) {}

    // From anywhere in an event or on the way into a room: reads on, and takes what is given.
    void ReadOn();
    // To a neighbouring room, then to the next.
    void Walk(std::initializer_list<Place> way);
    // Touches whoever or whatever has this event, and ends at its start.
    void Touch(int event);
    std::vector<int> EventsInRoom() const;

    void Solve(std::initializer_list<int> puzzles);
    void LeaveForLater(int puzzle);
    // In the hut: takes the first puzzle from the keeper's cabinet, and solves it.
    void SolveFromCabinet();
    // Reads on to the next puzzle and solves it; ends at the start of what follows its result.
    void PlayPuzzle();

    // Touches the screen until the condition holds: through texts, rewards and questions, and with patience
    // through movies.
    void ReadUntil(const std::function<bool()>& done);
    void Screenshot(std::string_view name);

    bool picksLast = false;  // of every choice; else the first

private:
    bool Drawn(std::string_view sheet) const;
    bool InRoom() const;
    void Agree();
    void Answer();
    void ReadToPuzzle();

    Harness& game_;
    std::string prefix_;
    int shots_ = 0;
    int pictured_ = 0;  // the last event that was
};
