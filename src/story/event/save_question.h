#pragma once

#include "src/story/event/reward_window.h"

// Asks in the middle of an event whether to save, and on a yes shows the slots. A yes stops the music, and
// the list leaves the sub screen without a background.
void OfferToSave(RewardWindow& window, int offsetY);
