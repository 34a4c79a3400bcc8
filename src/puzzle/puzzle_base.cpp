/*
 * Carries a puzzle attempt from a cleared scene through its introduction and button handling to
 * the recorded result. DoProblemIntro types the question and may show the tutorial; after that,
 * Take passes each clicked command to its handler until one of them sets ended_. The outcome
 * travels through the flags in systemData, and the destructor puts the display back and chooses
 * the next mode. The match tutorial is a special case throughout: it gets no number row or command
 * bar and is not marked as solved.
 */
#include "src/puzzle/puzzle_base.h"

#include <algorithm>

#include "src/core.h"
#include "src/puzzle/puzzle_blend.h"
#include "src/widgets/touch_prompt.h"

namespace {

constexpr int kQuickFade = 4;
constexpr int kPenSettleReads = 10;

bool IsMatchTutorial() { return systemData->currentQuestion == kPuzzleMatchTutorial; }

Path OwnBackground() { return Format("q%i", systemData->currentQuestion); }

bool TutorialSeen() {
    const auto& seen = systemData->tutorialSeen;
    // A kind outside the array counts as seen, so it never makes a tutorial due. ShowFirstTutorial
    // checks the same bound before it writes.
    return !IsIndex(systemData->questionKind, seen) || seen[systemData->questionKind];
}

}  // namespace

qBaseObject::FreshScene::FreshScene() {
    video.ClearAll();
    video.SetQViewSize();
    systemData->questionTextResult = false;
    systemData->questionRetry = false;
    systemData->questionPassed = false;
}

qBaseObject::qBaseObject() : hints_({.lowerCurrentTab = true, .textSize = 1024}) {
    questionText_.carots = systemData->questionCarot;
    if (!IsMatchTutorial()) {
        questionText_.SetupSub();
        font.ClearFontScreenSub();
        SetPriorities(kSubScreen, {.bg1 = 1, .bg2 = 2, .bg3 = 3});
        questionText_.DrawNumberObj();
        video.VSyncProcess();
    }
    EndPuzzleBlend();
    sound.LoadPuzzleGroup();
}

qBaseObject::~qBaseObject() {
    EndPuzzleBlend();
    systemData->tutorialOff = false;
    systemData->eventMode = EventMode::FollowUp;
    // After a weekly puzzle GameMode stays as it is, unless OnPass has already set it.
    if (!systemData->InWeeklyPuzzle()) systemData->GameMode = systemData->nextGameMode;
    font.colorIndex = kTextBlack;
    RunFrame([] {
        video.ClearAll();
        video.SetViewSize();
    });
}

void qBaseObject::AddHints(int count) {
    // A count above kHintsPerPuzzle is cut to it, and zero or a negative count adds nothing.
    for (int hint = 0; hint < std::min(count, kHintsPerPuzzle); ++hint) AddHint(0);
}

void qBaseObject::BaseLoadBg() { BaseLoadBg(OwnBackground()); }

void qBaseObject::BaseLoadBg(std::string_view name) {
    // Without a picture, the empty name keeps the tutorial from restoring the previous screen's.
    const Path picture = Format("%s_bg.bgx", name);
    bgManager.LoadBGXCache(bgManager.Exists(picture) ? picture.view() : "");
}

void qBaseObject::SetUpBoard() { SetUpBoard(OwnBackground()); }

void qBaseObject::SetUpBoard(std::string_view name) {
    BaseLoadBg(name);
    SetPriorities(kMainScreen, {.bg0 = 1, .bg2 = 0});
}

void qBaseObject::BaseDrawAll(bool process) {
    if (IsMatchTutorial()) return;
    questionText_.DrawNumberObj();
    commands_.DrawAll(process);
}

void qBaseObject::DrawFrame(bool process) {
    RunFrame([&] { DrawAll(process); });
}

void qBaseObject::DoProblemIntro() {
    const bool weekly = systemData->InWeeklyPuzzle();
    const bool off = systemData->tutorialOff;
    const bool due = !TutorialSeen() && !weekly && !off;
    // forceTutorial outweighs the seen flag, the weekly list and tutorialOff, but a puzzle without
    // tutorial screens shows none even then.
    const bool tutorial = (systemData->forceTutorial || due) && Tutorial::GetTutorialScreenNumber() > 0;
    const Path picture = Format("q%iq_bg.bgx", systemData->currentQuestion);

    if (tutorial && !off && !weekly && bgManager.Exists(picture)) {
        TypeQuestionOverPicture(picture);
    } else {
        systemDS.PreFrameProcess();
        // Drawn without processing, so the pieces are in view behind the question but do not
        // follow the pen yet.
        DrawAll(false);
        DoWaitTouch(false, tutorial && !off);
    }
    if (tutorial) ShowFirstTutorial();

    DrawFrame();
    draw.FadeInOnlyMain(kQuickFade);

    // A touch left over from the introduction must not act on the board.
    for (int read = 0; read < kPenSettleReads; ++read) pen.Process();
}

void qBaseObject::TypeQuestionOverPicture(std::string_view picture) {
    // The board's background has to be saved before the question's picture replaces it. It is
    // restored only after the main screen has faded out, so the player does not see the swap;
    // DoProblemIntro fades the board in later.
    bgManager.SaveCurrentBG();
    bgManager.ClearMain2();
    bgManager.LoadBGXCache(picture);
    DoWaitTouch(true, true);
    draw.FadeOutOnlyMain(kQuickFade);
    bgManager.RestoreBG();
}

void qBaseObject::DoWaitTouch(bool noScreen, bool tutorialFollows) {
    video.VSyncProcess();
    draw.FadeInOnly(kQuickFade);
    BeginPuzzleBlend();
    font.colorIndex = kTextBlack;

    TouchPrompt prompt(TouchPrompt::Style::Glow);
    int shown = 0;
    RunFramesUntil(TappedOrAOrBack, [&] {
        if (!noScreen) DrawAll(false);
        questionText_.DrawNumberObj();
        // Each frame types the next stretch of text until `shown` has passed the length; from then
        // on the whole text is drawn. The loop's end does not depend on `shown`, so the player can
        // go on before the typing is finished.
        if (shown > questionText_.QuestionLength()) {
            questionText_.DrawText(kSubScreen);
        } else {
            questionText_.DrawTextSub(shown, shown + kTypedPerFrame, true);
            shown += kTypedPerFrame;
        }
        prompt.Play();
    });
    sound.PlaySound(tutorialFollows ? kSoundClick : kSoundWindow);

    questionText_.SetupSub();
    video.DisableAlphaBlend();
}

void qBaseObject::ShowFirstTutorial() {
    auto& seen = systemData->tutorialSeen;
    if (IsIndex(systemData->questionKind, seen)) seen[systemData->questionKind] = true;
    tutorial_.DoTutorial();
    // From here on the player can open the tutorial again through OnTutorial.
    Button(Command::Tutorial).visible = true;
}

void qBaseObject::Take(Command command) {
    // Play runs all its steps in every frame, so the test of ended_ comes first: when Judge has
    // ended the play, a Later button that follows it in the list is not even looked at.
    if (ended_ || !Button(command).Clicked()) return;
    switch (command) {
        case Command::Hint: OnHint(); break;
        case Command::Later: OnPass(); break;
        case Command::Memo: OnMemo(); break;
        case Command::Retry: OnRetry(); break;
        case Command::Judge: Answer(Check()); break;
        case Command::Tutorial: OnTutorial(); break;
    }
}

void qBaseObject::OnHint() {
    sound.StopLoopSound();
    font.colorIndex = kTextBlack;
    const bool weekly = systemData->InWeeklyPuzzle();
    // Without hints the button only stops the looping sound. A weekly puzzle goes on regardless,
    // since it opens the panel through OpenFree.
    if (!weekly && !hints_.HasHints()) return;

    draw.SetBrightness(kDimmed);
    {
        // The layer lasts until the block closes, so the hint panel's frames and the return to the
        // board's view both run under it, and the brightness comes back afterwards.
        const ScopedLayer layer(LAYER_SYSTEM);
        video.SetViewSize();
        weekly ? hints_.OpenFree() : hints_.Open();
        RunFramesUntil([this] { return hints_.HandleInput(); },
                       [this] {
                           questionText_.DrawNumberObj();
                           hints_.DrawAll();
                       });
        hints_.Close();
        RunFrame();
        SetPriorities(kMainScreen, {.bg0 = 1, .bg1 = 0});
        video.SetFullscreenViewSize();
    }
    draw.SetBrightness(0);
}

void qBaseObject::OnTutorial() {
    tutorial_.DoTutorial();
    DrawFrame();
    draw.FadeInOnlyMain(kQuickFade);
}

void qBaseObject::OnMemo() { memo_.Process(); }

bool qBaseObject::OnPass() {
    sound.StopLoopSound();
    // Written even if the player then decides to stay; OnCorrect and OnWrong set it anew.
    systemData->questionCorrect = false;
    ended_ = later_.Ask();
    if (ended_) {
        systemData->questionPassed = true;
        systemData->GameMode = systemData->nextGameMode;
    } else {
        // One frame without processing redraws the number row and the command bar, and the buttons
        // do not take the touch that answered the question.
        RunFrame([this] { BaseDrawAll(false); });
    }
    SetPriorities(kMainScreen, {.bg0 = 1, .bg1 = 2});
    return ended_;
}

void qBaseObject::OnCorrect() {
    systemData->questionCorrect = true;
    if (!IsMatchTutorial()) systemData->CurrentPuzzle().SetSolved();
    ended_ = true;
}

void qBaseObject::OnWrong() {
    systemData->questionCorrect = false;
    ended_ = true;
}
