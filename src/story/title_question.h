#pragma once

// Asks whether to give up the game in play. On Yes the next mode is the title, without the logo.
bool AskToReturnToTitle();
