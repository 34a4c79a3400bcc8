/*
 * Runs the lists of puzzles and the puzzles chosen from them. A list leaves its choice in GameMode
 * and currentQuestion; the runners play that puzzle and then set the mode that leads back.
 */
#include "src/core.h"
#include "src/extras/challenge/challenge_mode.h"
#include "src/extras/challenge/keeper_mode.h"
#include "src/extras/index/jiten.h"
#include "src/extras/index/wifi_jiten.h"
#include "src/flow/notices.h"
#include "src/flow/runners.h"

namespace {

// The saved game is to go on in its room, not in the bonus mode.
void AutoSaveThenEnter(Mode next) {
    systemData->GameMode = Mode::Room;
    DoAutoSaveDialogForSecretMode();
    systemData->GameMode = next;
}

}  // namespace

void DoJiten() { RunScreen<JitenObject>(); }

void DoJitenQuestion() {
    DoQuestion(systemData->currentQuestion);
    systemData->GameMode = Mode::JitenQuestion;  // the puzzle may have changed it
    DoJiten();
}

void DoBigJiten() {
    {
        // The block ends before the autosave and the puzzle, so both find the real room in
        // currentRoom again.
        const ScopedValue firstRoomsMusic(systemData->currentRoom, kFirstRoom);
        DoJiten();
    }
    // MainMenu is what the list asks for when it is left; reached from here, that becomes the
    // secret menu.
    if (systemData->GameMode == Mode::MainMenu) {
        AutoSaveThenEnter(Mode::SecretMenu);
    } else if (systemData->GameMode == Mode::JitenQuestion) {
        AutoSaveThenEnter(Mode::JitenQuestion);
        DoQuestion(systemData->currentQuestion);
        // Set after the puzzle, which may have changed the mode, so that the list opens again.
        systemData->GameMode = Mode::BigJiten;
    }
}

void DoWifiJiten() { RunScreen<WifiJitenObject>(); }

void DoWifiPuzzle() {
    DoQuestion(systemData->currentQuestion);
    systemData->secretAutoSavePending = true;
    AutoSaveThenEnter(Mode::WifiJiten);
}

void DoChallengeMode() {
    RunScreen<ChallengeModeObject>();
    if (systemData->GameMode == Mode::SecretMenu) AutoSaveThenEnter(Mode::SecretMenu);
}

void DoKeeperMode() {
    overlayLayer->SetType(kOverlayKeeper);
    RunScreen<KeeperModeObject>();
}
