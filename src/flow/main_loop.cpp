/*
 * Drives the whole game from one shared value, systemData->GameMode. GameMain sets up the system
 * and the data pack, then loops without end: MainLoop hands the current mode to its runner, and
 * the runner leaves behind the mode for the next step. Resets and the room are kept out of that
 * dispatch and run by GameMain itself, later in the same pass.
 */
#include "src/flow/main_loop.h"

#include <cstdio>

#include "platform/bridges/storage.h"
#include "platform/files/data_pack.h"
#include "platform/game_thread.h"
#include "src/core.h"
#include "src/flow/reset.h"
#include "src/flow/runners.h"

namespace {

// A runner that returns without changing GameMode is simply run again on the next pass.
void RunMode(Mode mode) {
    switch (mode) {
        case Mode::Event: return DoEvent();
        case Mode::MainMenu: return DoMainMenu();
        case Mode::Logo: return DoLogo();
        case Mode::Title: return DoTitle();
        case Mode::Title2: return DoTitle2();
        case Mode::NameRegist: return DoNameRegist();
        case Mode::Intro1: return DoIntro1();
        case Mode::Intro2: return DoIntro2();
        case Mode::TamoLetter: return DoTamoLetter();
        case Mode::StaffRoll: return DoStaffRoll();
        case Mode::Movie: return DoMovie();
        case Mode::MovieDual: return DoMovieDual();
        case Mode::EventMovie: return DoEventMovie();

        // The puzzle number is read at this moment, so currentQuestion must be set before the mode
        // is acted on.
        case Mode::Question: return DoQuestion(systemData->currentQuestion);
        case Mode::Jiten: return DoJiten();
        case Mode::JitenQuestion: return DoJitenQuestion();
        case Mode::BigJiten: return DoBigJiten();
        case Mode::WifiJiten: return DoWifiJiten();
        case Mode::WifiPuzzle: return DoWifiPuzzle();
        case Mode::ChallengeMode: return DoChallengeMode();
        case Mode::KeeperMode: return DoKeeperMode();

        case Mode::InfoMode: return DoInfoMode();
        case Mode::Jigsaw: return DoJigsaw();
        case Mode::JigsawNew: return DoJigsawNew();
        case Mode::HotelRoom: return DoHotelRoom();
        case Mode::RobotDog: return DoRobotDog();
        case Mode::DogName: return DoDogName();

        case Mode::SecretMenu: return DoSecretMenu();
        case Mode::SecretCode: return DoSecretCode();
        case Mode::OmakeMode: return DoOmakeMode();
        case Mode::ChrViewMode: return DoChrViewMode();
        case Mode::ArtMode: return DoArtMode();
        case Mode::MusicMode: return DoMusicMode();
        case Mode::VoiceMode: return DoVoiceMode();
        case Mode::MovieViewMode: return DoMovieViewMode();
        case Mode::TopSecretTopMode: return DoTopSecretTopMode();
        case Mode::TopSecretCharaMode: return DoTopSecretCharaMode();
        case Mode::TopSecretExplainMode: return DoTopSecretExplainMode();
        case Mode::TopSecretConfigMode: return DoTopSecretConfigMode();
        case Mode::CharmBoxMode: return DoCharmBoxMode();
        case Mode::NFCReadMode: return DoNFCReadMode();
        case Mode::NFCHistoryMode: return DoNFCHistoryMode();
        case Mode::K7IDPrivilegeMode: return DoK7IDPrivilegeMode();

        // The room has no case above and would end up here as a reset, which is why MainLoop turns
        // it away first. The new mode takes effect in the same pass, when GameMain tests for
        // Reset.
        default: systemData->GameMode = Mode::Reset;
    }
}

bool ModeIs(Mode mode) { return systemData->GameMode == mode; }

// Opening with "wb" creates the file or cuts an existing one to zero length, and nothing is
// written to it. A failed open is ignored.
void CreateEmptyMarkerFile() {
    if (std::FILE* file = std::fopen(CARD_GetFileName("data/main.obb").c_str(), "wb")) std::fclose(file);
}

}  // namespace

// Has to agree with the modes GameMain handles after MainLoop. A mode listed here but not handled
// there would make the endless loop spin without running anything.
bool ModeIsLeftToGameMain() {
    return ModeIs(Mode::Reset) || ModeIs(Mode::ResetAfterNameEntry) || ModeIs(Mode::ResetAlternate) ||
           ModeIs(Mode::Room);
}

void MainLoop() {
    // Returns without running a frame, so a caller that loops on MainLoop must test for these
    // modes itself.
    if (ModeIsLeftToGameMain()) return;

    // Taken before the runner so that the comparison below can tell whether the clock has moved
    // since.
    const uint64_t start = OS_GetTick();
    RunMode(systemData->GameMode);

    // A runner whose data is missing may end no frame, and the render thread must never wait for ever.
    if (OS_GetTick() == start) RunFrame();
}

// Never returns. The pack is opened before the first mode runs, since runners need its data.
void GameMain() {
    systemDS.Init();
    CreateEmptyMarkerFile();
    FS_OpenPackFile();

    for (;;) {
        MainLoop();
        // Each test reads the mode afresh instead of using else, so one pass can carry on: a
        // ResetAlternate whose opening ends in the first room goes from DoReset straight to
        // DoRoom.
        if (ModeIs(Mode::ResetAlternate) || ModeIs(Mode::ResetAfterNameEntry)) DoReset();
        if (ModeIs(Mode::Reset)) DoReset();
        if (ModeIs(Mode::Room)) DoRoom();
    }
}
