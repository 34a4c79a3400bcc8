#pragma once

// Tells the player of an account rank that has changed since the last time, and of the privileges that it
// brings.
void AnnounceNewRank();
