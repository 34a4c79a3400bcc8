/*
 * Presents a puzzle before play: its heading, its number, and the value it can earn. FreshScene
 * clears the screens and loads the backgrounds, the constructor gets the values from a script, and
 * Do fades in, counts and fades out. Whether an award is possible is settled at construction and
 * decides between the count and a plain wait for input.
 */
#include "src/puzzle/intro/question_intro.h"

#include "src/core.h"
#include "src/puzzle/puzzle_label.h"
#include "src/text/rubi.h"

namespace {

constexpr Point2D kLabelAt = {274, 124};
constexpr int kNumberY = 176;
constexpr int kNumberSpacing = 75;
constexpr int kNumberX = 339;
constexpr int kJapaneseNumberX = 366;
constexpr int kAmericanNumberX = 374;
constexpr int kJapaneseWeeklyLetterX = 351;
constexpr int kTitleY = 346;
constexpr NumberField kShownValue = {{101, 181}, 3, 95};
constexpr NumberField kFullValue = {{451, 234}, 2, 65};
constexpr NumberField kLongFullValue = {{444, 234}, 3, 62};
constexpr NumberField kTotal = {{434, 469}, 5, 25};

constexpr int kMusicFadeFrames = 60;
constexpr int kFramesAfterFadeIn = 22;
constexpr int kFramesBeforeCount = 20;

constexpr int kSoundsOfIntro = 5;
constexpr int kVoiceOfIntro = 1;

// A solved puzzle or a weekly one earns nothing, and then also gets a different background.
bool AwardPossible() { return !systemData->CurrentPuzzle().Solved() && !systemData->InWeeklyPuzzle(); }

int NumberX() {
    if (IsJapanese()) return kJapaneseNumberX;
    return OS_GetLanguage() == kEnglishUS ? kAmericanNumberX : kNumberX;
}

}  // namespace

QuestionIntroObject::FreshScene::FreshScene() {
    sound.StopSeq(kMusicFadeFrames);
    // Waits as long as the music takes to fade, so that it has ended before the screens are
    // cleared.
    video.WaitVSync(kMusicFadeFrames);
    sound.textSoundId = kSoundTextMiddle;
    systemData->questionTextResult = false;
    video.ClearAll();
    bgManager.LoadBGXCache(AwardPossible() ? "carot_bg.bgx" : "carot_bg_wifi.bgx");
    bgManager.LoadSubBGXCache("q_alt_sub_bg.bgx");
    video.VSyncProcess();
}

QuestionIntroObject::QuestionIntroObject()
    : title_(PuzzleHeading()),
      level_(systemData->CurrentPuzzle().WrongAnswers()),
      awardPossible_(AwardPossible()) {
    SetPriorities(kMainScreen, {.bg0 = 1, .bg1 = 2, .bg2 = 0, .bg3 = 1});
    SetPriorities(kSubScreen, {.bg1 = 0});
    systemData->retryCount = 0;
    // The script reports back through SetQuestionCarot, so values_ is filled before ToValue is
    // read below.
    RunScript(kCarotScript, *this);
    systemData->questionCarot = ToValue();
    systemData->CurrentPuzzle().SetFound();
    sound.LoadOtherGroup(kSoundsOfIntro);
    sound.LoadSP(kVoiceOfIntro);
}

QuestionIntroObject::~QuestionIntroObject() { video.ClearAll(); }

void QuestionIntroObject::SetQuestionCarot(int puzzle, int first, int second, int third) {
    // The script may list many puzzles; the entries of the others are passed over.
    if (puzzle == systemData->currentQuestion) values_ = {first, second, third};
}

void QuestionIntroObject::Do() {
    RunFrame();
    FadeIn();
    video.WaitVSync(kFramesAfterFadeIn);
    video.VSyncProcess();
    video.VSyncProcess();
    video.WaitVSync(kFramesBeforeCount);

    // Stored for the play that follows, so that it keeps to the choice made here.
    systemData->awardCarot = awardPossible_;
    if (awardPossible_) {
        CountDown();
    } else {
        video.WaitInput();
    }

    draw.FadeOutOnly();
    // The constructor had raised this layer to priority 1 for the intro.
    SetPriorities(kMainScreen, {.bg3 = 3});
    sound.PlaySeq(kMusicPuzzle);
}

void QuestionIntroObject::FadeIn() {
    draw.SetBothBrightness(kBrightnessBlack);
    sound.PlaySound(kSoundGroupVoice);
    for (int brightness = kBrightnessBlack; brightness <= 0; ++brightness) {
        // The starting value is shown during the whole fade, so the count begins in full light.
        // Each frame is drawn before its brightness step, and the last step is 0.
        RunFrame([this] { DrawAll(FromValue()); });
        draw.SetBothBrightness(brightness);
    }
}

void QuestionIntroObject::CountDown() {
    CarotCount count(FromValue(), ToValue());
    const auto drawAll = [&] { DrawAll(count.Value()); };
    // When both values are equal nothing will move, so the counting stays silent.
    if (FromValue() > ToValue()) CarotCount::StartSound();
    do {
        count.Step();
        // The loop ends with the player's input, not with the count: a finished count stays on the
        // screen, and an early tap cuts it short.
        RunFrame(drawAll);
    } while (!TappedOrAOrBack());
    count.Finish();
    // One more frame is needed to show the value that Finish leaves.
    RunFrame(drawAll);
}

void QuestionIntroObject::DrawAll(int shownValue) {
    DrawHeading();
    if (awardPossible_) DrawValues(shownValue);
    DrawNumber(totalDigits_, systemData->carotTotal, kTotal);
}

void QuestionIntroObject::DrawHeading() {
    subPuzzleLabel_.PlayAt(kLabelAt);

    NumberField field = {{NumberX(), kNumberY}, 3, kNumberSpacing, true};
    if (systemData->InWeeklyPuzzle()) {
        subNumbers_.Select("w");
        subNumbers_.PlayAt({IsJapanese() ? kJapaneseWeeklyLetterX : kNumberX, kNumberY});
        // The letter takes the first place, so the digits move along and lose one: from 339 to
        // 414, with two places instead of three.
        field.at.x += kNumberSpacing;
        field.places = 2;
    }
    DrawNumber(subNumbers_, ShownPuzzleNumber(), field);

    CRubi rubi;
    font.StringCenterSub(title_, {.y = kTitleY, .rubi = &rubi});
}

void QuestionIntroObject::DrawValues(int shownValue) {
    const int fullValue = values_.After(0);
    // A value of 120 has three digits, more than the two places of the usual field, and gets the
    // narrower spacing; 45 keeps the usual one.
    DrawNumber(valueDigits_, fullValue,
               CountDigits(fullValue) > kFullValue.places ? kLongFullValue : kFullValue);
    DrawNumber(bigDigits_, shownValue, kShownValue);
}
