// The events, flags, puzzles and rooms to which the engine gives a meaning.
#pragma once

inline constexpr int kEventCount = 480;
inline constexpr int kEventNoMoreAutoSaves = 155;
inline constexpr int kEventDogIntro = 181;
inline constexpr int kEventHotelIntro = 182;
inline constexpr int kEventJigsawIntro = 183;
inline constexpr int kEventDogFinished = 256;
inline constexpr int kEventHotelFinished = 257;
inline constexpr int kEventJigsawFinished = 258;
inline constexpr int kEventTopSecret = 259;
inline constexpr int kEventResume = 301;      // where a continued game starts
inline constexpr int kEventKeepSounds = 340;  // plays on with the previous screen's music
inline constexpr int kEventEpilogue = 342;    // follows the staff roll

inline constexpr int kFlagInfoEntries = 300;  // plus the entry: it can be read
inline constexpr int kFlagInfoSolved = 320;   // plus the entry: it has its second text
inline constexpr int kFlagDogAvailable = 500;
inline constexpr int kFlagJigsawAvailable = 501;
inline constexpr int kFlagHotelAvailable = 502;
inline constexpr int kFlagDogIntroSeen = 503;
inline constexpr int kFlagJigsawIntroSeen = 504;
inline constexpr int kFlagHotelIntroSeen = 505;
inline constexpr int kFlagChallengesOpen = 506;
inline constexpr int kFlagGameCleared = 512;
inline constexpr int kFlagMissedPuzzles = 800;  // plus the puzzle: the keeper has it

inline constexpr int kPuzzleMatchTutorial = 0;
inline constexpr int kPuzzleFirstMatch = 1;        // the tutorial comes before it
inline constexpr int kPuzzleBeforeAutoSaves = 23;  // nothing is saved automatically until its follow-up
inline constexpr int kPuzzleOpening = 24;
inline constexpr int kLastPuzzle = 254;

inline constexpr int kFirstRoom = 1;
inline constexpr int kRoomOfKeeper = 87;  // where missed puzzles are kept

// The slot information of a game that was saved before its opening.
inline constexpr int kSlotInfoBeforeOpening = 200;
