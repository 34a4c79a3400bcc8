// Screens never call each other. Each writes the next game mode and returns, and the main loop runs that
// mode's runner.
#pragma once

// Runs the current mode once, unless it is one that is left to GameMain. A mode without a runner becomes a
// reset.
void MainLoop();

// True for the resets and the room. A loop that nests MainLoop ends on these, so that GameMain gets them.
bool ModeIsLeftToGameMain();
