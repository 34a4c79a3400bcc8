// How the current puzzle is named to the player.
#pragma once

#include "platform/fixed_text.h"

// Its number: in the weekly list when it is played from there, else in the game.
int ShownPuzzleNumber();

// Its title, in Japanese with the number in front.
FixedText<128> PuzzleHeading();
