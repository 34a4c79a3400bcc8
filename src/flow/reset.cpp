/*
 * Takes the game from a reset to a state that can be played. DoReset clears everything, shows the
 * logo, checks the save data and applies the language, then moves between the title and the set-up
 * of a new game until one is settled. A game past its opening resumes through an event; any other
 * plays the whole opening and ends in the first room. The steps steer each other through
 * systemData, chiefly GameMode and loadedGameAtStart, and GameMain acts on the mode that is left
 * at the end.
 */
#include "src/flow/reset.h"

#include "platform/files/data_pack.h"
#include "platform/saturate.h"
#include "src/core.h"
#include "src/extras/index/wifi_jiten.h"
#include "src/extras/options/language.h"
#include "src/flow/main_loop.h"
#include "src/flow/notices.h"
#include "src/flow/runners.h"
#include "src/script/movie_cues.h"
#include "src/story/opening/intro.h"
#include "src/story/title/name_entry.h"

namespace {

// All four keys must be down together for ClearForReset to go on waiting; letting go of one is
// enough to end the wait.
constexpr int kResetChord = KEY_R | KEY_L | KEY_START | KEY_SELECT;
constexpr int kLanguageNotChosen = 0;
constexpr int kOpeningPuzzleCarots = 10;
constexpr int kOpeningPuzzleItem = 24;
constexpr int kMoviePrologue = 17;
constexpr int kMovieOpening = 1;
constexpr int kFramesBeforeNameEntry = 30;
constexpr int kFramesAfterOpeningPuzzle = 60;

void ClearForReset() {
    ResetWifiJiten();
    while ((PAD_Read() & kResetChord) == kResetChord) RunFrame();

    sound.StopSeq();
    systemData->Init();
    systemData->playerName.clear();

    video.ClearScene();
    systemDS.PreFrameProcess();
    video.SetGameSelectMode();
}

// The player is asked only when the save index holds no choice. The language is set before the
// font and the sound file are loaded, and that order should be kept.
void ApplyLanguage() {
    if (systemData->saveIndex.language == kLanguageNotChosen) oLanguageObject().DoSelect(/*firstRun=*/true);
    OS_SetLanguage(systemData->saveIndex.language);
    G2D_LoadFont();
    SND_LoadFile();
}

// A game that is past its opening has solved the opening's puzzle, whatever its save says.
void GrantOpeningPuzzle() {
    // The early return keeps the reward to one time: an unsolved puzzle takes a total of 40 to 50,
    // and a second call leaves it at 50.
    PuzzleStatus& status = systemData->Puzzle(kPuzzleOpening);
    if (status.Solved()) return;
    status.SetCompleted();
    // Added in 64 bits, so that the sum can't overflow before it is brought back into the range of
    // an int.
    systemData->carotTotal = SaturatedInt(int64_t{systemData->carotTotal} + kOpeningPuzzleCarots);
}

// False when a bonus mode has asked for something other than the title.
bool PlayBonusModes() {
    // With loadedGameAtStart set, the opening is still to come, so its puzzle must stay unsolved.
    if (!systemData->loadedGameAtStart) GrantOpeningPuzzle();
    while (systemData->GameMode != Mode::Title) {
        // Tested before each MainLoop, which returns at once for these modes; without this the
        // loop would spin for ever.
        if (ModeIsLeftToGameMain()) return false;
        MainLoop();
    }
    // Drops the state the bonus modes worked on. The mode is written after Init, so that it is
    // Title whatever Init leaves there.
    systemData->Init();
    systemData->GameMode = Mode::Title;
    return true;
}

void ContinueGame() {
    GrantOpeningPuzzle();
    systemData->roomIntroPending = false;
    systemData->StartEvent(kEventResume);
}

// Runs the title and the bonus modes until the player settles on a game. True when that game has its
// opening still to come.
bool TitleLeadsToOpening() {
    for (;;) {
        DoTitle();
        // False here passes the bonus mode's request on: DoReset returns and GameMain handles the
        // mode. Otherwise the mode is Title again and the next test restarts the loop.
        if (systemData->GameMode == Mode::SecretMenu && !PlayBonusModes()) return false;
        if (systemData->GameMode == Mode::Title) {
            if (!FS_OpenPackFile()) DoStartupStage();  // a repair has deleted it
            continue;
        }
        // Two ways lead to the opening: the title has left the mode at Reset, or the loaded save
        // was made before the opening. Every other game is resumed.
        if (systemData->GameMode == Mode::Reset || systemData->loadedGameAtStart) return true;
        ContinueGame();
        return false;
    }
}

// The name and the slot, unless the game already has them. False when the player backs out to the title.
bool SetUpNewGame() {
    // A save from before the opening already has its name and slot, so only the puzzle state is
    // set.
    if (systemData->loadedGameAtStart) {
        systemData->currentQuestion = kPuzzleFirstMatch;
        systemData->questionCorrect = false;
        return true;
    }

    sound.StopSeq();
    video.WaitVSync(kFramesBeforeNameEntry);
    systemData->Init();
    // Leaving the slot list without a choice goes back to the name entry. Only the name entry
    // itself can lead back to the title.
    do {
        RunScreen<NameEntryObject>();
        if (systemData->GameMode == Mode::Title) {
            systemData->playerName.clear();
            return false;
        }
    } while (!DoSaveOnly());
    return true;
}

// Calls the runners directly instead of through the main loop, so each movie number must be set
// just before its DoEventMovie. The prologue's cues are loaded before it starts.
void PlayPrologue() {
    font.colorIndex = kTextWhite;
    LoadMovieCues(kMoviePrologue);
    systemData->movieNumber = kMoviePrologue;
    DoEventMovie();

    DoTamoLetter();

    systemData->movieNumber = kMovieOpening;
    // The music is loaded and started before the movie, since DoEventMovie returns only when it is
    // over.
    sound.ForceBGMLoad();
    sound.LoadBGMDirect(kMusicOpening);
    sound.PlaySeq(sound.CurrentBGM());
    sound.FadeInBGM();
    DoEventMovie();
}

// Runs twice in the opening; PlayOpening sets introPart to 1 before the second time.
void PlayDrive() {
    overlayLayer->SetType(kOverlayEvent);
    RunScreen<IntroObject>();
}

void PlayOpeningPuzzle() {
    systemData->nextGameMode = Mode::Reset;
    // Set only around this one puzzle and cleared straight afterwards, so later puzzles don't get
    // it.
    systemData->firstPuzzleIntro = true;
    systemData->SetCurrentQuestion(kPuzzleOpening);
    DoQuestion(kPuzzleOpening);
    systemData->firstPuzzleIntro = false;

    systemData->AddItem(kOpeningPuzzleItem);
    // Counts as correct whatever happened in DoQuestion.
    systemData->questionCorrect = true;
    // DoQuestion may leave another puzzle current; if that is the match tutorial, it is not marked
    // as solved.
    if (systemData->currentQuestion != kPuzzleMatchTutorial) systemData->CurrentPuzzle().SetSolved();
    sound.FadeOutStream();
    video.WaitVSync(kFramesAfterOpeningPuzzle);
}

// The room is set before LoadRoomGroup and the saved music before AutoPlayBGM, as neither call
// takes an argument. GameMain enters the room once DoReset has returned.
void EnterFirstRoom() {
    RunScript("/script/story.gds");
    sound.ForceBGMLoad();
    sound.savedBGM = kMusicMain;
    systemData->currentRoom = kFirstRoom;
    systemData->GameMode = Mode::Room;
    sound.LoadRoomGroup();
    sound.AutoPlayBGM();
}

// The modes that these screens write on the way are not acted on, because the room set at the end
// replaces them.
void PlayOpening() {
    DoSupplementaryExplanation();
    PlayPrologue();
    PlayDrive();
    PlayOpeningPuzzle();
    systemData->introPart = 1;
    PlayDrive();
    DoTitle2();
    EnterFirstRoom();
}

}  // namespace

void DoReset() {
    ClearForReset();
    // The skip is good for one reset: the flag is cleared below, so the next one shows the logo
    // again.
    if (!systemData->skipLogo) DoLogo();
    systemData->skipLogo = false;

    axDoSaveDataCheck();
    systemData->Init();
    ApplyLanguage();
    DoStartupStage();

    // Backing out of the name entry makes SetUpNewGame false and brings the title back. When no
    // opening is due, the loop ends with the mode already chosen.
    while (TitleLeadsToOpening()) {
        if (SetUpNewGame()) return PlayOpening();
    }
}
