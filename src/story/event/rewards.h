// What an event can hand out. Each changes the game state and says so in the window; a reward that does not
// exist, or that the player has already, is passed over in silence. `offsetY` lowers the window in a
// full-screen scene.
#pragma once

#include "src/story/event/reward_window.h"

void GiveItem(RewardWindow& window, int offsetY, int item);
void GiveDogPart(RewardWindow& window, int offsetY, int part);
// Pieces count from 1 here.
void GiveJigsawPiece(RewardWindow& window, int offsetY, int piece);
// The player chooses whose room it goes to, unless one is full.
void GiveFurniture(RewardWindow& window, int offsetY, int furniture);
// Entries count from 1 here.
void GiveInfoEntry(RewardWindow& window, int offsetY, int entry);

// Tells that the current puzzle has been put away, and then, if so, that all are solved.
void AnnounceStock(RewardWindow& window, int offsetY);
