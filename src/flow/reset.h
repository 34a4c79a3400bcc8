#pragma once

// From the logo to the game: the save check, the language, the data pack and the title, and then either the
// continued game (mode Event) or the whole opening of a new one (mode Room).
void DoReset();

// Tells the player when the save check has dropped something, and writes what is left of the index.
void axDoSaveDataCheck();

// The storage permission, then the data pack, downloaded if need be. Answers whether the pack is open.
bool DoStartupStage();

// The choice of a slot for a new game. False when the player backed out.
bool DoSaveOnly();
