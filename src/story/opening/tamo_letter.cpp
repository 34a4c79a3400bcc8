/*
 * Shows a letter in two parts over a darkened picture. The greeting is text on a background layer
 * and fades by blend weights, while the five lines are sprites that fade by their own alpha. Do
 * blocks until the reading time is over, and its order matters: the picture is dimmed first, and
 * the greeting is gone before the first line appears. The band is processed in every waiting loop,
 * so it stays alive throughout.
 */
#include "src/story/opening/tamo_letter.h"

#include "src/core.h"
#include "src/widgets/band.h"

namespace {

struct Line {
    int y = 0;
    int framesPerStep = 0;  // of its alpha
};

constexpr Line kLines[] = {{125, 3}, {183, 4}, {240, 2}, {298, 4}, {385, 4}};
constexpr int kLineX = 104;
constexpr int kLineXJapanese = 201;
constexpr int kGreetingY = 275;
constexpr int kGreetingLeading = 6;

// Fifteen steps of 6 frames take 90 frames, and the strength passed to ModifyPalette goes 10, 20
// and so on up to 150.
constexpr int kDimSteps = 15;
constexpr int kDimPerStep = 10;
constexpr int kFullBlend = 15;

// In frames.
constexpr int kDimStepFrames = 6;
constexpr int kBeforeGreeting = 25;
constexpr int kGreetingStepFrames = 4;
constexpr int kGreetingStay = 60;
constexpr int kAfterGreeting = 60;
constexpr int kReadingTime = 120;

void RunLetterFrames(int count) {
    RunFrames(count, [] { extraBand->Process(); });
}

// The two weights always add up to 15, so text and picture cross-fade: weight 5 gives the text 5
// and the picture 10, and weight 0 hides the text.
void BlendText(int weight) { G2_SetBlendAlpha(kMaskBG1, kMaskBG3, weight, kFullBlend - weight); }

void StepGreeting(int weight) {
    // The old weight is held for three frames and the new one is shown in the fourth, so 15 steps
    // take 60 frames.
    RunLetterFrames(kGreetingStepFrames - 1);
    BlendText(weight);
    RunLetterFrames(1);
}

}  // namespace

TamoLetterObject::TamoLetterObject() {
    RunFrame([] { video.ClearAll(); });
    video.SetRoomViewSize();
    bgManager.LoadBGXCache("ibg_20.bgx");
    bgManager.LoadSubBGXCache("ara_top.bgx");
    extraBand->SetBandID(kBandRoom);
    extraBand->Process();
    draw.FadeIn();

    const int x = IsJapanese() ? kLineXJapanese : kLineX;
    // The count before the addition picks the animation, so the lines take animations 1 to 5.
    // FadeInLine uses the same index for kLines and lines_, so the two must stay in the same
    // order.
    for (const Line& line : kLines) lines_.Add("op_message.spr", Point2D{x, line.y}, lines_.size() + 1);
    BlendText(0);
}

TamoLetterObject::~TamoLetterObject() {
    draw.FadeOutOnly();
    extraBand->SetBandID(kBandNone);
    systemDS.PreFrameProcess();
    video.ClearScene();
}

void TamoLetterObject::Do() {
    RunLetterFrames(1);
    bgManager.SaveCurrentBG();
    DimPicture();
    RunLetterFrames(kBeforeGreeting);
    ShowGreeting();
    RunLetterFrames(kAfterGreeting);

    for (int line = 0; line < lines_.size(); ++line) FadeInLine(line);
    // DrawLines is not called here: the lines stay up from the last frame that drew them.
    for (int frame = 0; frame < kReadingTime; ++frame) {
        extraBand->Process();
        video.WaitVSync();
    }
}

void TamoLetterObject::DimPicture() {
    for (int step = 1; step <= kDimSteps; ++step) {
        bgManager.ModifyPalette(0, 0, 0, step * kDimPerStep);
        RunLetterFrames(kDimStepFrames);
    }
}

void TamoLetterObject::ShowGreeting() {
    CRubi rubi;
    ReplaceText(TmpStr, ReadText("/itext/t_0.txt"), {systemData->playerName.view()});
    font.colorIndex = kTextWhite;
    font.rubyColorIndex = kTextHeadingRuby;
    // The text is written while its blend weight is still 0, so it does not show until the loop
    // below raises the weight.
    font.StringScreenCenter(TmpStr, {.y = kGreetingY, .extra = kGreetingLeading, .rubi = &rubi});
    font.colorIndex = kTextBlack;
    font.rubyColorIndex = kTextRuby;

    for (int weight = 1; weight <= kFullBlend; ++weight) StepGreeting(weight);
    RunLetterFrames(kGreetingStay);
    for (int weight = kFullBlend - 1; weight >= 0; --weight) StepGreeting(weight);

    font.ClearFontScreenMain();
    RunLetterFrames(1);
    G2_SetBlendAlpha(kMaskBG0, kMaskBG0 | kMaskBG1 | kMaskBG2 | kMaskBG3, 15, 15);
}

void TamoLetterObject::FadeInLine(int line) {
    for (int alpha = 1; alpha <= kOpaque; ++alpha) {
        // With 3 frames to a step, two are drawn at the old alpha and one at the new. The voice
        // below thus starts just ahead of the first line's alpha 1.
        RunFrames(kLines[line].framesPerStep - 1, [&] { DrawLines(line, alpha - 1); });
        if (line == 0 && alpha == 1) sound.PlayVoice("SP_V_EP_001");
        RunFrame([&] { DrawLines(line, alpha); });
    }
}

void TamoLetterObject::DrawLines(int line, int alpha) {
    extraBand->Process();
    for (int before = 0; before < line; ++before) lines_[before].Play();
    if (alpha > 1) lines_[line].Play(alpha);
}
