// Messages that have the whole screen to themselves.
#pragma once

// The two pages before the opening.
void DoSupplementaryExplanation();

// Saves the game behind a notice, if a bonus mode has changed it.
void DoAutoSaveDialogForSecretMode();
