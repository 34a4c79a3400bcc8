// The sample's screens as they are measured. Each is entered from an idle harness and left again.
#pragma once

#include <array>

#include "tests/harness/harness.h"

inline constexpr std::array kSampleRooms = {1, 2, 3, 4, 5, 6, 87};

// Past whatever events the story would play on the way in.
void EnterRoom(Harness& game, int room);
void LeaveRoom(Harness& game);

// An event with two of the cast, up to the first letter of a speech that types for kSpeechFrames at least.
inline constexpr int kSpeechFrames = 120;
void StartSpeech(Harness& game);
bool SpeechIsTyping(const Harness& game);
void FinishSpeech(Harness& game);

// The puzzle index with the sample's puzzles solved, scrolled until titles fill its window.
void EnterIndex(Harness& game);
void LeaveIndex(Harness& game);
// The weekly list with its puzzles solved, scrolled down a row. LeaveIndex leaves it too.
void EnterWeeklyList(Harness& game);
