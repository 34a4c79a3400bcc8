/*
 * Runs the logo, title, name entry, introduction, letter, movies and staff roll. Several of these
 * take what follows from nextGameMode, which must hold the right mode by the time GoOnToNextMode
 * copies it. The title menu and the letter leave GameMode as it stands when their screens end.
 */
#include "src/core.h"
#include "src/flow/runners.h"
#include "src/story/event/event_screen.h"
#include "src/story/movie/movie_player.h"
#include "src/story/opening/intro.h"
#include "src/story/opening/staff_roll.h"
#include "src/story/opening/tamo_letter.h"
#include "src/story/title/game_select.h"
#include "src/story/title/name_entry.h"
#include "src/story/title/title_screen.h"

namespace {

constexpr int kLogoVoiceGroup = 0;
constexpr int kFramesAfterTitle = 50;

void GoOnToNextMode() { systemData->GameMode = systemData->nextGameMode; }

void DoIntro(int part) {
    // IntroObject is made without arguments, so the part must be set first: 0 for DoIntro1, 1 for
    // DoIntro2.
    systemData->introPart = part;
    RunScreen<IntroObject>();
    GoOnToNextMode();
}

void FinishMovie() {
    font.FixScreenMovie();
    font.InitColors();
    GoOnToNextMode();
}

}  // namespace

void DoLogo() {
    overlayLayer->SetType(kOverlayLogo);
    // The fullscreen size is for the logo alone; SetViewSize below ends it before the next runner
    // starts.
    video.SetFullscreenViewSize();
    sound.LoadOtherGroup(kSoundsOfLogo);
    sound.LoadSP(kLogoVoiceGroup);
    RunScript("/script/logo.gds");
    GoOnToNextMode();
    video.SetViewSize();
    overlayLayer->SetType(kOverlayNone);
}

void DoTitle() {
    overlayLayer->SetType(kOverlayTitle);
    RunScreen<GameSelectObject>();
}

void DoTitle2() {
    RunScreen<TitleScreenObject>();
    video.WaitVSync(kFramesAfterTitle);
    GoOnToNextMode();
}

void DoNameRegist() {
    RunScreen<NameEntryObject>();
    // DoDogName comes through here too; after the robot dog's closing event, ReturnToBag then
    // replaces this mode.
    systemData->GameMode = Mode::ResetAfterNameEntry;
}

void DoIntro1() { DoIntro(0); }

void DoIntro2() { DoIntro(1); }

void DoTamoLetter() {
    overlayLayer->SetType(kOverlayEvent);
    RunScreen<TamoLetterObject>();
}

void DoStaffRoll() {
    overlayLayer->SetType(kOverlayStaffRoll);
    RunScreen<StaffRollObject>();
    systemData->SetCurrentEvent(kEventEpilogue);
    RunScreen<EventScreenObject>();
    // Comes last, after both the credits and the epilogue have run.
    systemData->saveIndex.Init();
}

void DoMovie() {
    PlayMovieAfterMusic();
    GoOnToNextMode();
}

void DoMovieDual() {
    draw.FadeOutOnly();
    moviePlayer.DoDualScreen();
    FinishMovie();
}

void DoEventMovie() {
    moviePlayer.Do();
    FinishMovie();
}
