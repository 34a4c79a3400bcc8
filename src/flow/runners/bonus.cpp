/*
 * Runs the bonus screens and settles which mode follows each. Screens with one way back are
 * followed by a fixed mode; those run bare leave GameMode as it stands when they end. The secret
 * code differs, since it runs the main loop inside itself and saves before it goes on.
 */
#include "src/core.h"
#include "src/extras/account/privileges.h"
#include "src/extras/bonus/art_gallery.h"
#include "src/extras/bonus/bonus_menu.h"
#include "src/extras/bonus/character_files.h"
#include "src/extras/bonus/movie_viewer.h"
#include "src/extras/bonus/music_player.h"
#include "src/extras/bonus/secret_menu.h"
#include "src/extras/bonus/voice_sampler.h"
#include "src/extras/charm/charm_box.h"
#include "src/extras/charm/history.h"
#include "src/extras/charm/read_screen.h"
#include "src/extras/index/jiten.h"
#include "src/extras/index/wifi_jiten.h"
#include "src/extras/top_secret/gallery.h"
#include "src/extras/top_secret/hub.h"
#include "src/flow/main_loop.h"
#include "src/flow/notices.h"
#include "src/flow/runners.h"
#include "src/story/title/name_entry.h"

namespace {

// The mode is written after the screen has been destroyed, so it replaces whatever the screen left
// in GameMode.
template <typename ScreenObject>
void RunScreenThen(Mode next) {
    RunScreen<ScreenObject>();
    systemData->GameMode = next;
}

bool LeftSecretCode() {
    return systemData->GameMode == Mode::OmakeMode || systemData->GameMode == Mode::Reset;
}

}  // namespace

void DoSecretMenu() {
    // DoWifiPuzzle raises this flag; coming to the menu drops it, before the menu screen is made.
    systemData->secretAutoSavePending = false;
    ResetWifiJiten();
    ResetJiten();

    RunScreen<SecretMenuObject>();
}

void DoSecretCode() {
    // Once the event has been viewed, the name entry is skipped. Otherwise the entry comes first,
    // and leaving it for OmakeMode or Reset ends the runner without a save.
    if (systemData->EventViewed(kEventTopSecret)) {
        systemData->StartEvent(kEventTopSecret);
    } else {
        RunScreen<NameEntryObject>();
        if (LeftSecretCode()) return;
    }

    do {
        // Asked before each pass, so that a mode that belongs to the caller returns at once, past
        // the save below.
        if (ModeIsLeftToGameMain()) return;
        MainLoop();
    } while (!LeftSecretCode());

    // The save is made with the mode at Room, so that the saved game goes on in its room; the
    // bonus mode is entered only afterwards.
    systemData->GameMode = Mode::Room;
    systemData->DoSave(systemData->saveIndex.cSlot, false);
    systemData->GameMode = Mode::OmakeMode;
}

void DoOmakeMode() { RunScreen<OmakeModeObject>(); }

void DoChrViewMode() { RunScreenThen<ChrViewModeObject>(Mode::OmakeMode); }

void DoArtMode() { RunScreenThen<ArtModeObject>(Mode::OmakeMode); }

void DoMusicMode() { RunScreenThen<MusicModeObject>(Mode::OmakeMode); }

void DoVoiceMode() { RunScreenThen<VoiceModeObject>(Mode::OmakeMode); }

void DoMovieViewMode() { RunScreen<MovieViewModeObject>(); }

void DoTopSecretTopMode() { RunScreen<TopSecretObject>(); }

void DoTopSecretCharaMode() { RunScreenThen<TopSecretCharaObject>(Mode::TopSecretTopMode); }

void DoTopSecretExplainMode() { RunScreenThen<TopSecretExplainObject>(Mode::TopSecretTopMode); }

void DoTopSecretConfigMode() { RunScreenThen<TopSecretConfigObject>(Mode::TopSecretTopMode); }

void DoCharmBoxMode() {
    RunScreen<CharmBoxObject>();
    // A request for the reading screen is kept. Otherwise nextGameMode tells the way back:
    // SecretMenu leads there, and any other value leads to the bag.
    if (systemData->GameMode == Mode::NFCReadMode) return;
    systemData->GameMode = systemData->nextGameMode == Mode::SecretMenu ? Mode::SecretMenu : Mode::MainMenu;
}

void DoNFCReadMode() { RunScreen<NFCReadObject>(); }

void DoNFCHistoryMode() { RunScreenThen<NFCHistoryObject>(Mode::NFCReadMode); }

void DoK7IDPrivilegeMode() {
    RunScreen<K7IDPrivilegeObject>();
    DoAutoSaveDialogForSecretMode();
    systemData->GameMode = Mode::SecretMenu;
}
