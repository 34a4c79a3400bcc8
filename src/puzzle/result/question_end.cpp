/*
 * Runs the end of a puzzle: the judging pictures, then one of two paths chosen by questionCorrect.
 * The right one gives the carots and shows the explanation; the wrong one shows its text and asks
 * about another try. Both share ReadAnswerText, which leaves the puzzle blend on for the later
 * steps to end. The outcome goes out through systemData, and the destructor switches to the next
 * game mode unless another try was chosen.
 */
#include "src/puzzle/result/question_end.h"

#include <optional>

#include "src/core.h"
#include "src/puzzle/puzzle_blend.h"
#include "src/puzzle/result/carot_award.h"
#include "src/puzzle/result/retry_choice.h"
#include "src/puzzle/result/verdict.h"

namespace {

constexpr int kTextX = 89;
constexpr int kCorrectTextY = 83;
constexpr int kWrongTextMargin = 20;
constexpr Point2D kAnsTopAt = {0, -29};
constexpr Point2D kAnsBottomAt = {0, 568};
constexpr int kHighestTopWithoutFrame = -1;

constexpr int kMusicFadeFrames = 105;
constexpr int kFramesBeforePicture = 30;

constexpr int kSoundsOfCorrect = 10;
constexpr int kSoundsOfWrong = 11;
constexpr int kSoundSuspense = 31;

bool HasAnswerPicture() { return systemData->questionEndBG != 0; }

int ExplanationOverlay() {
    const bool weekly = systemData->InWeeklyPuzzle();
    if (HasAnswerPicture()) return weekly ? kOverlayWeeklyAnswerPicture : kOverlayAnswerPicture;
    return weekly ? kOverlayWeeklyAnswer : kOverlayAnswer;
}

// Counts tries in a row; giving up or solving the puzzle sets the count back to 0.
void SetRetry(bool retry) {
    systemData->questionRetry = retry;
    systemData->retryCount = retry ? systemData->retryCount + 1 : 0;
}

}  // namespace

QuestionEndObject::FreshScene::FreshScene() {
    sound.textSoundId = kSoundTextMiddle;
    sound.LoadOtherGroup(systemData->questionCorrect ? kSoundsOfCorrect : kSoundsOfWrong);
    PlayAnswerVoice();
    bgManager.Mode2();
    video.ClearAll();
    SetPriorities(kMainScreen, {.bg0 = 3, .bg1 = 1, .bg2 = 0});
    // The answer text's constructor reads this flag to choose its file, so it must be set before
    // that member is built.
    systemData->questionTextResult = true;
}

QuestionEndObject::QuestionEndObject() {
    const bool correct = systemData->questionCorrect;
    PuzzleStatus& status = systemData->CurrentPuzzle();
    // Wrong answers are counted only until the puzzle is solved; the count later selects the
    // carots to award.
    if (!correct && !status.Solved()) status.AddWrongAnswer();
    answerText_.SetPosition({kTextX, correct ? kCorrectTextY : GetTopScreen(kMainScreen) + kWrongTextMargin});
    answerText_.showCarots = false;
    RunScript(kCarotScript, *this);
}

QuestionEndObject::~QuestionEndObject() {
    video.ClearAll();
    bgManager.Mode1();
    systemData->questionEndBG = 0;
    systemData->questionFailBG = 0;
    // Another try keeps the current mode; otherwise the mode set aside for afterwards takes over.
    if (!systemData->questionRetry) systemData->GameMode = systemData->nextGameMode;
    font.rubyColorIndex = kTextRuby;
}

void QuestionEndObject::SetQuestionCarot(int puzzle, int first, int second, int third) {
    // Values given for other puzzles are passed over, so a list covering many puzzles can be run
    // as it is.
    if (puzzle == systemData->currentQuestion) values_ = {first, second, third};
}

void QuestionEndObject::Do() {
    sound.FadeToVolumeBGM(0, kMusicFadeFrames);
    RunFrame();
    overlayLayer->SetType(kOverlayNone);
    draw.FadeInOnly();
    sound.PlaySound(kSoundSuspense);
    PlayJudgeAnimation();
    systemData->questionCorrect ? DoCorrect() : DoWrong();
}

void QuestionEndObject::DoCorrect() {
    overlayLayer->SetType(kOverlayCorrect);
    ShowVerdictAndAward();
    ShowExplanation();
    ReadAnswerText();
    draw.FadeOutOnly();
    EndPuzzleBlend();
    SetRetry(false);
}

void QuestionEndObject::DoWrong() {
    overlayLayer->SetType(kOverlayWrong);
    bgManager.LoadBGXCache("qend_awrong.bgx");
    ShowVerdict();
    if (systemData->questionFailBG) {
        bgManager.LoadSubBGXCache(Format("q%if_bg.bgx", systemData->currentQuestion));
    }
    font.ClearFontScreen();
    video.VSyncProcess();
    sound.FadeInStream();
    ReadAnswerText();
    // Ask has to start from a black main screen; the sub screen is left as it is.
    draw.FadeOutOnlyMain();
    overlayLayer->SetType(kOverlayRetry);
    SetRetry(RetryChoice().Ask());
}

void QuestionEndObject::ShowVerdictAndAward() {
    std::optional<CarotAward> award;
    if (systemData->awardCarot) {
        // The award's constructor loads and draws the main screen, so it comes before ShowVerdict,
        // whose fade then brings in both screens together.
        award.emplace(values_.After(systemData->CurrentPuzzle().WrongAnswers()));
    } else {
        bgManager.LoadBGXCache("carot_bg_wifi.bgx");
    }
    ShowVerdict();
    if (!award) return;
    award->Give();
    // Without a picture of the answer, the verdict stays on the sub screen.
    HasAnswerPicture() ? draw.FadeOutOnly() : draw.FadeOutOnlyMain();
}

void QuestionEndObject::ShowExplanation() {
    const bool weekly = systemData->InWeeklyPuzzle();
    if (HasAnswerPicture()) {
        bgManager.LoadSubBGXCache(Format("q%ia_bg.bgx", systemData->currentQuestion));
        ansTop_ = AnimationShellOBJObject("q_ans_top.sbj", kAnsTopAt, weekly ? 2 : 1);
        ansBottom_ = AnimationShellOBJObject("q_ans_bottom.sbj", kAnsBottomAt, weekly ? 2 : 1);
    }
    overlayLayer->SetType(ExplanationOverlay());
    bgManager.LoadBGXCache(weekly ? "qend_acorrect_wifi.bgx" : "qend_acorrect.bgx");
    correctHead_ = AnimationShellObject(weekly ? "qend_acorrect_wifi_head.spr" : "qend_acorrect_head.spr");
    DrawAll();
    font.ClearFontScreen();
    video.VSyncProcess();
    if (HasAnswerPicture()) video.WaitVSync(kFramesBeforePicture);
    draw.FadeInOnly();
    sound.FadeInStream();
}

void QuestionEndObject::ReadAnswerText() {
    for (int shown = 0; shown < answerText_.QuestionLength(); shown += kTypedPerFrame) {
        RunFrame([&] {
            DrawAll();
            answerText_.DrawText(shown, shown + kTypedPerFrame);
        });
        // A tap skips the typing; the full DrawText below then supplies whatever was not yet
        // typed.
        if (TappedOrA()) break;
    }
    SetPriorities(kMainScreen, {.bg0 = 0});
    answerText_.DrawText();
    BeginPuzzleBlend();
    RunFramesUntil(TappedOrAOrBack, [this] {
        DrawAll();
        touchPrompt_.Play();
    });
    sound.PlaySound(kSoundClick);
}

void QuestionEndObject::DrawAll() {
    // The wrong path never loads the frame and heading, so there only the text is drawn over the
    // background.
    if (!systemData->questionCorrect) return;
    const int top = GetTopScreen(kMainScreen);
    // The upper frame is drawn only if the screen's top lies above -1, at -2 or less; at 0, for
    // example, it is left out.
    if (top < kHighestTopWithoutFrame) ansTop_.Play();
    ansBottom_.Play();
    correctHead_.PlayAt({0, top});
    answerText_.DrawNumber();
}
