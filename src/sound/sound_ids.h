// The sounds that more than one screen plays. A screen names its own in its own file.
#pragma once

// Effects.
inline constexpr int kNoSound = -1;
inline constexpr int kSoundGroupVoice = 0;  // stands for the loaded voice group's cue
inline constexpr int kSoundStart = 2;
inline constexpr int kSoundClick = 3;
inline constexpr int kSoundCancel = 4;
inline constexpr int kSoundSave = 5;
inline constexpr int kSoundLoad = 6;
inline constexpr int kSoundRetry = 10;
inline constexpr int kSoundDecide = 11;
inline constexpr int kSoundWindow = 13;
inline constexpr int kSoundTab = 17;
inline constexpr int kSoundPage = 20;
inline constexpr int kSoundTextLow = 40;
inline constexpr int kSoundTextMiddle = 41;
inline constexpr int kSoundTextHigh = 42;
inline constexpr int kSoundCoinDropped = 151;
inline constexpr int kSoundCoinPicked = 153;
inline constexpr int kSoundTilePicked = 175;
inline constexpr int kSoundTileDropped = 176;
inline constexpr int kSoundSwitchOn = 205;
inline constexpr int kSoundSwitchOff = 206;

// Music.
inline constexpr int kMusicTitle = 1;
inline constexpr int kMusicMain = 2;
inline constexpr int kMusicPuzzle = 3;
inline constexpr int kMusicOpening = 17;

// Screens other than rooms, puzzles and events, for LoadOtherGroup. The story's and the puzzles' screens
// name their own.
inline constexpr int kSoundsOfLogo = 1;
inline constexpr int kSoundsOfMenus = 3;
inline constexpr int kSoundsOfSaveList = 4;
inline constexpr int kSoundsOfTitle = 7;
inline constexpr int kSoundsOfJigsaw = 12;
inline constexpr int kSoundsOfHotel = 13;
inline constexpr int kSoundsOfDog = 14;
inline constexpr int kSoundsOfInfo = 17;
inline constexpr int kSoundsOfKeeper = 19;
