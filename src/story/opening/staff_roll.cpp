/*
 * Plays the ending in one blocking call: scrolling credits, a picture that builds up over them, a
 * movie, and a last picture that stays until the player answers. The constructor lays out both
 * screens and waits in the dark, Do runs the stages in a fixed order, and the destructor puts the
 * display back and writes the next mode. The stages share one countdown, musicDelay_: each of them
 * calls FrameProcess, and the call that brings the count to 0 starts the music.
 */
#include "src/story/opening/staff_roll.h"

#include "platform/bridges/ui.h"
#include "src/core.h"
#include "src/script/movie_cues.h"
#include "src/story/movie/movie_player.h"

namespace {

constexpr Point2D kEndPictureAt = {94, 255};
// Four rows of 160 from here cover y from -64 to 576, and five columns cover x from 0 to 800.
constexpr Point2D kFirstTileAt = {0, -64};
constexpr int kTileSize = 160;
constexpr int kTileColumns = 5;
constexpr int kTileRows = 4;

constexpr int kMusicStaffRoll = 9;
constexpr int kMovieEnding = 18;
constexpr int kSoundTheEnd = 999;
constexpr int kOverlayTheEnd = 241;
constexpr int kFirstEndPictureAlpha = 2;

// In frames.
constexpr int kDarkBeforeRoll = 240;
constexpr int kRollFadeStepFrames = 3;
constexpr int kEndPictureStepWait = 2;
constexpr int kEndPictureStay = 300;
constexpr int kClosingFadeStepFrames = 4;
constexpr int kClosingPictureStay = 120;

void ResetOffsets() { bgManager.mainBG2Offset = bgManager.mainBG3Offset = {}; }

// Runs twice: after the movie, so that the closing picture starts from this layout, and again in
// the destructor for whatever mode comes next.
void RestoreDisplay() {
    bgManager.Mode1();
    video.SetDefaultPriority();
    ResetOffsets();
    font.colorIndex = kTextBlack;
}

}  // namespace

StaffRollObject::StaffRollObject() {
    video.SetRoomViewSize();
    UI_SetIdleTimerDisabled(true);
    video.ClearScene();
    video.WaitVSync(kDarkBeforeRoll);

    // Both pictures are loaded in the body because member initialisers would load them before
    // ClearScene and the dark wait.
    endPicture_ = AnimationShellObject("staff_gfx.spr", kEndPictureAt);
    tile_ = AnimationShellOBJObject("staff_bg.sbj");
    bgManager.ClearSub();
    video.VSyncProcess();

    G2_SetBlendAlpha(kMaskBG0, kMaskBG0 | kMaskBG2 | kMaskBG3 | kMaskSprites, 15, 31);
    font.colorIndex = kTextWhite;
    bgManager.Mode2Main();
    SetPriorities(kSubScreen, {.bg0 = 0, .bg2 = 1});
    ResetOffsets();
    G2S_SetBlendAlpha(kMaskBG2, kMaskSprites, 0, 15);
}

StaffRollObject::~StaffRollObject() {
    draw.FadeOutOnly();
    sound.EndVoice();
    RestoreDisplay();
    video.ClearScene();
    systemData->GameMode = Mode::Reset;
    UI_SetIdleTimerDisabled(false);
}

void StaffRollObject::Do() {
    pages_.Start();
    bgManager.LoadBGXCache("staff_roll_blend_bottom.bgx", kBG1);
    bgManager.LoadSubBGXCache("staff_roll_blend_top.bgx", kBG0);
    RunFrame([this] { DrawAll(); });
    draw.FadeInOnly(1, kRollFadeStepFrames);

    Roll();
    ShowEndPicture();
    DoStage2();
}

void StaffRollObject::Roll() {
    do {
        FrameProcess();
        // The page is read before this frame's Scroll, so Step hears of a change of page in the
        // frame after the scroll that made it.
        slides_.Step(pages_.BottomPage() == CreditPages::kLastPage - 1);
        RunFrame([this] {
            DrawAll();
            pages_.Place();
        });
        video.WaitVSync();
    } while (pages_.Scroll());
}

// No frame is prepared, so each copy of the picture lies over the ones before.
void StaffRollObject::ShowEndPicture() {
    SetPriorities(kMainScreen, {.bg0 = 0, .bg1 = 3, .bg2 = 1, .bg3 = 2});
    for (int alpha = kFirstEndPictureAlpha; alpha <= kOpaque; ++alpha) {
        DrawAll();
        endPicture_.Play(alpha);
        video.VSyncProcess();
        video.WaitVSync(kEndPictureStepWait);
        // One call for several frames of waiting, so the music countdown, which is in calls, runs
        // slower here than in the roll.
        FrameProcess();
    }
    for (int frame = 0; frame < kEndPictureStay; ++frame) {
        video.WaitVSync();
        FrameProcess();
    }
}

void StaffRollObject::DoStage2() {
    draw.FadeOutOnly(1, kRollFadeStepFrames);
    G2_ClearBG(kMainScreen, kBG1);
    overlayLayer->SetType(kOverlayNone);
    video.ClearAll();
    draw.FadeInOnly();
    font.colorIndex = kTextWhite;

    LoadMovieCues(kMovieEnding);
    systemData->movieNumber = kMovieEnding;
    PlayMovieAfterMusic();

    draw.FadeOutOnly();
    FrameProcess();
    RestoreDisplay();
    FrameProcess();
    video.ClearScene();
    FrameProcess();
    ShowClosingPicture();
}

void StaffRollObject::ShowClosingPicture() {
    AnimationShellObject message("end_mes.spr");
    message.Position("pos");
    const auto runFrame = [&] {
        FrameProcess();
        RunFrame([&] { message.Play(); });
    };

    overlayLayer->SetType(kOverlayTheEnd);
    bgManager.LoadBGXCache("the_end2.bgx");
    bgManager.LoadSubBGXCache("the_end_sub2.bgx", kBG2);
    runFrame();
    FrameProcess();
    sound.PlaySound(kSoundTheEnd);
    draw.FadeInOnly(1, kClosingFadeStepFrames);

    // The player's input is not looked at during these 120 frames. The loop below then draws at
    // least one more before a tap can end it.
    for (int frame = 0; frame < kClosingPictureStay; ++frame) runFrame();
    do {
        runFrame();
    } while (!TappedOrA());
    draw.FadeOutOnly();
}

void StaffRollObject::FrameProcess() {
    // The count stands still while other music plays. Zero means that the roll's music has been
    // started, so it is never started twice: from 120, the 120th call made in silence plays it.
    if (musicDelay_ == 0 || sound.PlayingBGM()) return;
    if (--musicDelay_ == 0) sound.PlaySeq(kMusicStaffRoll);
}

void StaffRollObject::DrawAll() {
    objTileManager.objPriority = kPriorityCount - 1;
    for (int row = 0; row < kTileRows; ++row) {
        for (int column = 0; column < kTileColumns; ++column) {
            tile_.PlayAt(kFirstTileAt + Point2D{column * kTileSize, row * kTileSize});
        }
    }
    // Put back at once, or whatever uses objPriority next would be drawn with the wallpaper's.
    objTileManager.objPriority = 0;
}
