// The runners, one for each game mode. A runner makes its screen, runs it and destroys it; where the screen
// does not choose the next mode, the runner does.
#pragma once

#include <memory>

// Screens are large and runners nest, so screens live on the heap.
template <typename ScreenObject, typename... Arguments>
void RunScreen(Arguments... arguments) {
    std::make_unique<ScreenObject>(arguments...)->Do();
}

// The story.

// The room's entry script, any events and puzzles that it sends the game through, and then the room.
void DoRoom();
void DoEvent();
void DoMainMenu();

// Its beginning and its end.

void DoLogo();
// The title with the start menu.
void DoTitle();
// The title alone.
void DoTitle2();
void DoNameRegist();
void DoIntro1();
void DoIntro2();
void DoTamoLetter();
void DoStaffRoll();
void DoMovie();
void DoMovieDual();
void DoEventMovie();

// Puzzles.

// Introduction, puzzle and result, for as long as the player tries again.
void DoQuestion(int id);
// One attempt at the current puzzle.
void DoQuestion();

// Lists of puzzles.

void DoJiten();
void DoJitenQuestion();
void DoBigJiten();
void DoWifiJiten();
void DoWifiPuzzle();
void DoChallengeMode();
void DoKeeperMode();

// What the bag holds.

void DoInfoMode();
void DoJigsaw();
void DoJigsawNew();
void DoHotelRoom();
void DoRobotDog();
void DoDogName();

// The bonus modes.

void DoSecretMenu();
void DoSecretCode();
void DoOmakeMode();
void DoChrViewMode();
void DoArtMode();
void DoMusicMode();
void DoVoiceMode();
void DoMovieViewMode();
void DoTopSecretTopMode();
void DoTopSecretCharaMode();
void DoTopSecretExplainMode();
void DoTopSecretConfigMode();
void DoCharmBoxMode();
void DoNFCReadMode();
void DoNFCHistoryMode();
void DoK7IDPrivilegeMode();
