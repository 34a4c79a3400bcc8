/*
 * Plays the judging as a table of pictures, each held for its own number of frames, and later
 * fades in the verdict with a voice. The first six pictures are the same for right and wrong
 * answers, so they give nothing away. PlayJudgeAnimation ends in black, and ShowVerdict fades in
 * from there over whatever its caller has put on the main screen.
 */
#include "src/puzzle/result/verdict.h"

#include <algorithm>
#include <optional>

#include "src/core.h"

namespace {

constexpr int kSoundCorrect = 32;
constexpr int kSoundWrong = 33;

// The first of Dovric's three takes. Tamo's follow his.
constexpr int kVoiceAnswer = 3;
constexpr int kVoiceCorrect = 9;
constexpr int kVoiceWrong = 15;
constexpr int kTakes = 3;

struct Shot {
    int picture = 0;
    int frames = 0;
    std::optional<int> darkFrames;  // ends a scene: the screen fades out and stays dark for this long
};
constexpr Shot kShots[] = {
    {1, 2},  {2, 2},  {3, 6, 0},               //
    {4, 2},  {5, 2},  {6, 6, 0},               //
    {7, 2},  {8, 2},  {9, 6, 8},               //
    {10, 2}, {11, 1}, {12, 1},   {13, 20, 0},  //
};
constexpr int kFirstTellingPicture = 7;  // from here on a wrong answer has pictures of its own
constexpr int kRevealingPicture = 10;
constexpr int kVerdictPicture = 14;
constexpr int kWrongPictures = 100;

constexpr int kShotBrightening = 7;
constexpr int kSceneHoldFrames = 6;
constexpr int kVerdictBrightening = 2;
constexpr int kVerdictFadeFrames = 16;
constexpr int kFramesBeforeVoice = 22;
constexpr int kFramesAfterVoice = 37;

bool TamoSolves() { return systemData->puzzleSolver == Solver::Tamo; }

void PlayVoice(int firstTake) {
    // Takes lie in blocks of three: Tamo's for a right answer start at 9 + 3 = 12, and the next
    // block, for a wrong one, at 15.
    sound.PlayVoice(Format("SP_%03d", firstTake + (TamoSolves() ? kTakes : 0) + Random(kTakes)));
}

Path PictureName(int picture) {
    // The pictures of a wrong answer are numbered 100 higher: 6 stays 6, but 10 becomes 110 and
    // the verdict's 14 becomes 114.
    if (!systemData->questionCorrect && picture >= kFirstTellingPicture) picture += kWrongPictures;
    return Format("judge_%s%i_bg.bgx", TamoSolves() ? "r" : "l", picture);
}

void PlayShot(const Shot& shot) {
    bgManager.ClearMain2();
    bgManager.LoadBGXCache(PictureName(shot.picture));
    RunFrame();
    if (shot.picture == kRevealingPicture) {
        sound.PlaySound(systemData->questionCorrect ? kSoundCorrect : kSoundWrong);
    }
    for (int frame = 0; frame < shot.frames; ++frame) {
        // Brightness stops at 0 and carries over from shot to shot, so a scene brightens across
        // its pictures: the first adds 2 * 7 = 14, and the second goes on from there.
        draw.SetBrightness(std::min(draw.Brightness(kMainScreen) + kShotBrightening, 0));
        RunFrame();
    }
    // Zero dark frames still end the scene with a fade-out; only an absent value goes straight on
    // to the next picture.
    if (!shot.darkFrames) return;
    video.WaitVSync(kSceneHoldFrames);
    draw.FadeOutOnlyMain();
    video.WaitVSync(*shot.darkFrames);
}

}  // namespace

void PlayAnswerVoice() { PlayVoice(kVoiceAnswer); }

void PlayJudgeAnimation() {
    video.SetiPhoneXViewSize();
    draw.SetBothBrightness(kBrightnessBlack);
    for (const Shot& shot : kShots) PlayShot(shot);
}

void ShowVerdict() {
    video.SetViewSize();
    bgManager.LoadSubBGXCache(PictureName(kVerdictPicture));
    overlayLayer->centerLineOn = systemData->questionEndBG != 0;
    for (int frame = 1; frame <= kVerdictFadeFrames; ++frame) {
        draw.SetBothBrightness(std::min(kBrightnessBlack + frame * kVerdictBrightening, 0));
        video.WaitVSync();
    }
    video.WaitVSync(kFramesBeforeVoice);
    PlayVoice(systemData->questionCorrect ? kVoiceCorrect : kVoiceWrong);
    video.WaitVSync(kFramesAfterVoice);
    bgManager.ClearMain2();
    systemDS.PreFrameProcess();
}
