#pragma once

#include <memory>
#include <string_view>

#include "src/script/master_object.h"

// The puzzle that a parameter script is building; null for a kind without a class.
extern std::unique_ptr<MasterObject>& qCurrentQuestion;

// Replaces qCurrentQuestion with a puzzle of the named kind, and notes the kind in the game state.
void CreatePuzzle(std::string_view kindName);

// Destroys qCurrentQuestion without the change of mode with which a played puzzle ends.
void DiscardPuzzle();
