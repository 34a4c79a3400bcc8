#pragma once

#include <memory>

#include "src/graphics/animation.h"

// The look of the bands and the centre line, one for each screen. Scripts may choose any other number.
enum OverlayType : int {
    kOverlayNone = 0,
    kOverlayTitle = 100,
    kOverlayLogo = 110,
    kOverlayEvent = 200,
    kOverlayResumeEvent = 210,
    kOverlayRoom = 220,
    kOverlayKeeper = 230,
    kOverlayStaffRoll = 240,
    kOverlayChoice = 250,
    kOverlayPuzzleIntro = 300,
    kOverlayPuzzle = 310,
    kOverlayWeeklyPuzzle = 311,
    kOverlayLater = 320,
    kOverlayWeeklyLater = 321,
    kOverlayCorrect = 330,
    kOverlayAnswerPicture = 340,
    kOverlayWeeklyAnswerPicture = 341,
    kOverlayAnswer = 342,
    kOverlayWeeklyAnswer = 343,
    kOverlayWrong = 350,
    kOverlayRetry = 360,
    kOverlayBag = 400,
    kOverlayJournal = 410,
    kOverlayInfo = 420,
    kOverlayIndex = 430,
    kOverlaySaveList = 440,
    kOverlayRobotDog = 450,
    kOverlayHotel = 460,
    kOverlayJigsaw = 470,
    kOverlaySecretMenu = 500,
    kOverlayWeeklyIndex = 510,
    kOverlayChallenge = 530,
    kOverlayBonusMenu = 540,
    kOverlayCharacterFiles = 541,
    kOverlayCharacterFileOpen = 542,
    kOverlayArt = 543,
    kOverlayMusic = 544,
    kOverlayMusicChosen = 545,
    kOverlayVoices = 546,
    kOverlayMovies = 547,
    kOverlayTopSecret = 600,
    kOverlayCharmBox = 610,
    kOverlayTopSecretChara = 630,
    kOverlayTopSecretExplain = 640,
    kOverlayTopSecretConfig = 650,
    kOverlayTagReader = 700,
    kOverlayCharmHistory = 710,
    kOverlayPrivileges = 800,
};

// The bands that fill a tall window above and below the game, and the line between the two screens.
class OverlayLayer {
public:
    OverlayLayer();

    void SetType(int type);
    int Type() const { return overlayType_; }

    // At every frame end.
    void DrawAll();

    bool centerLineOn = true;

private:
    void DrawCenterLine(int boundary);

    int overlayType_ = kOverlayNone;
    AnimationObject top_;
    AnimationObject bottom_;
    AnimationObject line_;
};

extern std::unique_ptr<OverlayLayer> overlayLayer;

// Sets an overlay type now and the previous one again on leaving.
class ScopedOverlay {
public:
    ScopedOverlay() = default;  // only restores
    explicit ScopedOverlay(int type) { overlayLayer->SetType(type); }
    ~ScopedOverlay() { overlayLayer->SetType(previous_); }
    ScopedOverlay(const ScopedOverlay&) = delete;
    ScopedOverlay& operator=(const ScopedOverlay&) = delete;

private:
    int previous_ = overlayLayer->Type();
};
