// The commands that change the game state, and the conditions.
#pragma once

#include <optional>
#include <span>

#include "src/flow/commands/handler.h"
#include "src/input/input.h"
#include "src/input/pen.h"
#include "src/state/system_data.h"

// Game modes.

struct ModeWord {
    Text word;
    Mode mode = Mode::Reset;
};

// The modes a script can ask for by name. Many modes, such as Title, have no word here and so
// can't be reached through SetGameMode.
inline constexpr ModeWord kGameModeWords[] = {
    {"Question", Mode::Question},
    {"Room", Mode::Room},
    {"Event", Mode::Event},
    {"Movie", Mode::Movie},
    {"Event Movie", Mode::EventMovie},
    {"Reset", Mode::Reset},
    {"Challenge Mode", Mode::ChallengeMode},
    {"Staff Roll", Mode::StaffRoll},
    {"Keeper Mode", Mode::KeeperMode},
};

// Shorter than the list above on purpose of use: "Movie" is known to SetGameMode but not found
// here, and SetQuestionEndGameMode then falls back on the current mode.
inline constexpr ModeWord kQuestionEndWords[] = {
    {"Question", Mode::Question},
    {"Room", Mode::Room},
    {"Event", Mode::Event},
    {"Challenge Mode", Mode::ChallengeMode},
};

// The first match wins. An unknown word gives nullopt rather than a default mode, so that each
// caller can choose its own fallback.
inline std::optional<Mode> FindMode(std::span<const ModeWord> words, Text word) {
    for (const ModeWord& known : words) {
        if (CompareString(known.word, word)) return known.mode;
    }
    return std::nullopt;
}

// Has two jobs, which is why it uses Act and tests isQuestionCheck itself. In a check it only
// records where the script would lead and leaves GameMode alone; otherwise it changes the mode,
// and an unknown word changes nothing.
constexpr Handler SCRIPT_CMD_SetGameMode = Act([](Text word) {
    const std::optional<Mode> mode = FindMode(kGameModeWords, word);
    if (isQuestionCheck) {
        // An empty optional is not equal to Question, so an unknown word gives false. Each call
        // overwrites the answer: "Question" followed by "Room" ends as false.
        isQuestionExist = mode == Mode::Question;
        // Relies on SetCurrentEvent having run earlier in the same check.
        if (mode == Mode::Event) NextEvent = systemData->currentEvent;
    } else if (mode) {
        systemData->GameMode = *mode;
    }
});

// The fallback is the mode at the moment of the command: with GameMode at Room, an unknown word
// makes Room the mode after the puzzle.
constexpr Handler SCRIPT_CMD_SetQuestionEndGameMode = ActUnlessDryRun([](Text word) {
    systemData->nextGameMode = FindMode(kQuestionEndWords, word).value_or(systemData->GameMode);
});

// Rooms and events.

inline constexpr int kNoSynopsis = -1;

constexpr Handler SCRIPT_CMD_SetCurrentRoom =
    ActUnlessDryRun([](uint8_t room) { systemData->currentRoom = room; });
// Act, unlike SetCurrentRoom, because SetGameMode copies currentEvent into NextEvent during a
// question check and needs the script's event there.
constexpr Handler SCRIPT_CMD_SetCurrentEvent = Act([](int event) { systemData->SetCurrentEvent(event); });
constexpr Handler SCRIPT_CMD_SetEventViewed =
    ActUnlessDryRun([](int event) { systemData->SetEventViewed(event); });
// Takes no number, so it finishes whichever event is current; an earlier SetCurrentEvent in the
// script changes which one that is.
constexpr Handler SCRIPT_CMD_SetEventFinished =
    ActUnlessDryRun([] { systemData->SetEventFinished(systemData->currentEvent); });
// A value of -1, kNoSynopsis, sends DoAraSujiEvent to the room instead of to an event.
constexpr Handler SCRIPT_CMD_SetAraSujiEventNumber = Act([](int event) { systemData->araSujiEvent = event; });

// Reads the number left by SetAraSujiEventNumber and does not clear it.
constexpr Handler SCRIPT_CMD_DoAraSujiEvent = ActUnlessDryRun([] {
    if (systemData->araSujiEvent == kNoSynopsis) {
        systemData->GameMode = Mode::Room;
    } else {
        systemData->StartEvent(systemData->araSujiEvent);
    }
});

constexpr Handler SCRIPT_CMD_CheckRoomNumber = Ask([](int room) { return room == systemData->currentRoom; });
constexpr Handler SCRIPT_CMD_EventModeStart = Ask([] { return systemData->eventMode == EventMode::Story; });
constexpr Handler SCRIPT_CMD_EventModeFinish =
    Ask([] { return systemData->eventMode == EventMode::FollowUp; });
constexpr Handler SCRIPT_CMD_OnChoice = Ask([](int choice) { return choice == systemData->choiceResult; });

// To a script the last event is never viewed.
constexpr Handler SCRIPT_CMD_ViewedEvent =
    Ask([](int event) { return event < kEventCount - 1 && systemData->EventViewed(event); });

// Puzzles.

constexpr Handler SCRIPT_CMD_SetCurrentQuestion =
    Act([](int puzzle) { systemData->SetCurrentQuestion(puzzle); });
// Marks the puzzle given by number, which need not be the current one.
constexpr Handler SCRIPT_CMD_SetQuestionSolved =
    ActUnlessDryRun([](int puzzle) { systemData->Puzzle(puzzle).SetCompleted(); });
// The second script value is accepted and dropped.
constexpr Handler SCRIPT_CMD_SetQuestionEndBG =
    Act([](uint8_t background, int) { systemData->questionEndBG = background; });
constexpr Handler SCRIPT_CMD_SetQuestionFailBG =
    Act([](uint8_t background) { systemData->questionFailBG = background; });
// Sets a different field from NoTutorial, and neither command clears the other's.
constexpr Handler SCRIPT_CMD_ForceTutorial = Act([] { systemData->forceTutorial = true; });
constexpr Handler SCRIPT_CMD_NoTutorial = ActUnlessDryRun([] { systemData->tutorialOff = true; });
constexpr Handler SCRIPT_CMD_PuzzleSolverDovric = Act([] { systemData->puzzleSolver = Solver::Dovric; });
constexpr Handler SCRIPT_CMD_PuzzleSolverTamo = Act([] { systemData->puzzleSolver = Solver::Tamo; });

// This and SolvedQuestion ask about the current puzzle, so SetCurrentQuestion has to come before
// them.
constexpr Handler SCRIPT_CMD_FoundQuestion = Ask([] { return systemData->CurrentPuzzle().Found(); });
// Asks for FollowUpDone, which is a different test from the Solved used by CorrectQuestionN.
constexpr Handler SCRIPT_CMD_SolvedQuestion = Ask([] { return systemData->CurrentPuzzle().FollowUpDone(); });
// Reads one shared result, not a record per puzzle. FailQuestion is its exact opposite, so one of
// the two holds at any time.
constexpr Handler SCRIPT_CMD_CorrectQuestion = Ask([] { return systemData->questionCorrect; });
constexpr Handler SCRIPT_CMD_FailQuestion = Ask([] { return !systemData->questionCorrect; });
// Number 0 is answered with false before the puzzle is looked up.
constexpr Handler SCRIPT_CMD_CorrectQuestionN =
    Ask([](int puzzle) { return puzzle != 0 && systemData->Puzzle(puzzle).Solved(); });
// At least, not exactly: a count of 10 holds with 10 or 12 solved and fails with 9.
constexpr Handler SCRIPT_CMD_NumQuestionsSolved =
    Ask([](int count) { return systemData->GetSolvedNumber() >= count; });

// Flags, items and the journal.

constexpr Handler SCRIPT_CMD_SetStoryFlag =
    ActUnlessDryRun([](int16_t value) { systemData->storyFlag = value; });
// Clears a flag as well as setting it, depending on the second value.
constexpr Handler SCRIPT_CMD_SetBitFlag =
    ActUnlessDryRun([](int flag, bool on) { systemData->SetBitFlag(flag, on); });
constexpr Handler SCRIPT_CMD_AddItem = Act([](int item) { systemData->AddItem(item); });
constexpr Handler SCRIPT_CMD_RemoveItem = Act([](int item) { systemData->RemoveItem(item); });

// The mark goes up each time, even when the page was already set.
constexpr Handler SCRIPT_CMD_SetMemoFlag = ActUnlessDryRun([](int page) {
    systemData->SetMemoFlag(page);
    systemData->newMemoMark = true;
});

// An exact match: a test for 5 fails once the flag has moved on to 6.
constexpr Handler SCRIPT_CMD_StoryFlag = Ask([](int16_t value) { return value == systemData->storyFlag; });
constexpr Handler SCRIPT_CMD_BitFlag = Ask([](int flag) { return systemData->BitFlag(flag); });
constexpr Handler SCRIPT_CMD_CheckItem = Ask([](int item) { return systemData->CheckItem(item); });

// Constants and input.

constexpr Handler SCRIPT_CMD_TRUE = Ask([] { return true; });
constexpr Handler SCRIPT_CMD_FALSE = Ask([] { return false; });
// Answers on the pen's release, not while it is held down.
constexpr Handler SCRIPT_CMD_PenTouched = Ask([] { return pen.Released(); });
// Reads the input as last updated, whereas PressingStart updates it first.
constexpr Handler SCRIPT_CMD_PressingX = Ask([] { return input.X(); });

// The update is a side effect on shared input: a PressingX asked after this sees the newer state.
constexpr Handler SCRIPT_CMD_PressingStart = Ask([] {
    input.Update();
    return input.Start();
});
