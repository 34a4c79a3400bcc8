/*
 * Turns the kind name from a puzzle's parameter script into a puzzle object, and owns the one
 * being built. CreatePuzzle finds the name in a table whose index is the kind number, destroys the
 * previous puzzle, calls the entry's factory and stores the number in systemData. Kinds without a
 * factory still get their number but leave qCurrentQuestion null, so users of the pointer have to
 * test it.
 */
#include "src/flow/puzzle_kinds.h"

#include <array>

#include "platform/never_destroyed.h"
#include "src/common.h"
#include "src/puzzle/answer/draw_input.h"
#include "src/puzzle/buttons/free_button.h"
#include "src/puzzle/buttons/on_off.h"
#include "src/puzzle/buttons/place_target.h"
#include "src/puzzle/buttons/trace_button.h"
#include "src/puzzle/coin/coin.h"
#include "src/puzzle/connect/connect.h"
#include "src/puzzle/cup/cup_puzzle.h"
#include "src/puzzle/divide/divide.h"
#include "src/puzzle/drag/drag.h"
#include "src/puzzle/match/match.h"
#include "src/puzzle/match/match_tutorial.h"
#include "src/puzzle/queen/queen_puzzle.h"
#include "src/puzzle/river/river_puzzle.h"
#include "src/puzzle/scale/scale_puzzle.h"
#include "src/puzzle/slide/slide_puzzle.h"
#include "src/puzzle/tile/tile.h"
#include "src/puzzle/trace/trace_puzzle.h"
#include "src/state/system_data.h"

namespace {

// A puzzle's destructor ends frames, which must not happen while the library unloads.
NeverDestroyed<std::unique_ptr<MasterObject>> currentQuestion;

// Gives each class a plain function of the same signature, so the table can hold function
// pointers. The class needs a constructor without arguments.
template <typename Puzzle>
std::unique_ptr<MasterObject> Create() {
    return std::make_unique<Puzzle>();
}

// The same class as "River Cross", with another rule switched on before anyone gets to see the
// puzzle.
std::unique_ptr<MasterObject> CreateRiverCross2() {
    auto puzzle = Create<qRiverCrossObject>();
    puzzle->SetRiverCrossMode(static_cast<int>(oRiverCrossObject::Rule::Unwatched));
    return puzzle;
}

// A null create means that the kind is known but has no object: "Button List" is recorded as 0 and
// nothing is built.
struct PuzzleKind {
    std::string_view name;
    std::unique_ptr<MasterObject> (*create)() = nullptr;
};

// A kind's place here is its number in saves and in the names of its tutorial pages.
constexpr std::array<PuzzleKind, 24> qTypeString = {{
    {"Button List"},
    {"Match Tutorial", Create<qMatchTutorialObject>},
    {"Match", Create<qMatchObject>},
    {"Draw Input"},
    {"Coin", Create<qCoinObject>},
    {"Connect", Create<qConnectObject>},
    {"Scale", Create<qScaleObject>},
    {"River Cross", Create<qRiverCrossObject>},
    {"Shape"},
    {"Cup", Create<qCupObject>},
    {"Queen", Create<qQueenObject>},
    {"Trace", Create<qTraceObject>},
    {"On Off", Create<qOnOffObject>},
    {"Place Target", Create<qPlaceTargetObject>},
    {"Free Button", Create<qFreeButtonObject>},
    {"Tile", Create<qTileObject>},
    {"River Cross 2", CreateRiverCross2},
    {"Cut Puzzle", Create<qDivideObject>},
    {"Slide Puzzle", Create<qSlidePuzzleObject>},
    {"Drag Puzzle", Create<qDragObject>},
    {"Tile Rotate"},
    {"Slide Puzzle 2", Create<qSlidePuzzleObject>},
    {"Trace Button", Create<qTraceButtonObject>},
    {"Draw Input2", Create<qDrawInput2Object>},
}};

// This and the next constant repeat positions in the table above, so they have to agree with it.
constexpr uint8_t kKindDrawInput = 3;
constexpr uint8_t kKindDrawInput2 = 23;  // shares the tutorial of the kind that it replaced
// Must stay outside the table. As numbers are held in a uint8_t and 255 is taken, the table can
// have at most 255 entries.
constexpr uint8_t kKindUnknown = 255;

// The position of the first match is the result: "Coin" gives 4.
uint8_t FindKind(std::string_view name) {
    for (uint8_t kind = 0; kind < qTypeString.size(); ++kind) {
        if (CompareString(name, qTypeString[kind].name)) return kind;
    }
    return kKindUnknown;
}

}  // namespace

// Bound to the owner declared above, which is constructed first because it comes earlier in the
// same file.
std::unique_ptr<MasterObject>& qCurrentQuestion = *currentQuestion;

// The old puzzle is destroyed before the new one is made, so the two never exist together.
// Assigning over it instead would run the old destructor last, without the game modes being kept.
void CreatePuzzle(std::string_view kindName) {
    const uint8_t kind = FindKind(kindName);
    DiscardPuzzle();
    // The test for the unknown kind must come first, since 255 would index past the 24 entries.
    if (kind != kKindUnknown && qTypeString[kind].create) qCurrentQuestion = qTypeString[kind].create();
    // "Draw Input2" is built from entry 23 but stored as 3. An unknown name is stored as 255, with
    // no puzzle built.
    systemData->questionKind = kind == kKindDrawInput2 ? kKindDrawInput : kind;
}

// A puzzle's destructor may write the game mode and event mode. Both guards start with the current
// values and put them back on return, after the reset below has run. With no puzzle held, the
// reset does nothing.
void DiscardPuzzle() {
    const ScopedValue keepMode(systemData->GameMode, systemData->GameMode);
    const ScopedValue keepEventMode(systemData->eventMode, systemData->eventMode);
    qCurrentQuestion.reset();
}
