/*
 * Runs puzzle 24 from its introduction through the answer to the award, the explanation or the
 * retry screen, and checks what is earned and kept. Start launches the sequence, and Answer passes
 * the introduction and the question before it taps a sign; AnswerWrong and Solve build on that.
 * Screens are told apart by the names of their background pictures. Progress lives in systemData,
 * which outlasts a run, so a test that loops has to reset the progress it checks.
 */
#include "src/core.h"
#include "src/flow/runners.h"
#include "src/puzzle/carots.h"
#include "tests/solutions/puzzle_play.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr int kPuzzle = 24;
constexpr Point2D kRightSign = {589, 235};
constexpr Point2D kWrongSign = {180, 235};
constexpr Point2D kAside = {70, 300};
constexpr Point2D kRetry = {384, 180};
constexpr Point2D kHints = {384, 284};
constexpr std::string_view kCorrectPicture = "14_bg.png";  // the judge's last picture after a right answer

struct AroundAPuzzle : testing::Test {
    AroundAPuzzle() {
        // After the puzzle's number comes its worth with no, one and two wrong answers, so puzzle
        // 24 earns 50, 40 or 10.
        game.WriteScript("/script/pcarot/pscript.gds",
                         "SetQuestionCarot 24 50 40 10\nSetQuestionCarot 25 9 9 9");
    }

    void Start(Mode mode = Mode::Question, Mode next = Mode::Room) {
        systemData->GameMode = mode;
        systemData->nextGameMode = next;
        game.Start([] { DoQuestion(kPuzzle); });
    }
    // A prefix is enough, so /bg/carot_bg_wifi needs no ending, while a name given with .png does
    // not match its _wifi variant. The fade-in is awaited as well, before the test goes on.
    void WaitFor(std::string_view picture) {
        game.WaitUntil([&] { return game.Background().starts_with(picture); });
        game.WaitForFadeIn();
    }
    // A retry goes through the introduction again, so this serves a first attempt and a later one
    // alike.
    void Answer(Point2D sign) {
        PassIntroduction(game);
        PassQuestion(game);
        game.Tap(sign);
    }
    void AnswerWrong() {
        Answer(kWrongSign);
        game.WaitForText(ReadText("/qtext/f_24.txt"));
        game.Frames(40);
        game.Screenshot("wrong_text");
        game.Tap(kAside);
    }
    void Solve() {
        Answer(kRightSign);
        PassCorrectResult(game);
        game.Finish();
    }

    Harness game;
};

TEST_F(AroundAPuzzle, TheAwardFallsWithEachWrongAnswer) {
    const int worth[] = {50, 40, 10, 10};
    for (int wrong = 0; wrong <= 3; ++wrong) {
        SCOPED_TRACE(wrong);
        // The count of wrong answers sits in the top two bits, so 3 becomes 0xC0 and a larger
        // count would not fit the byte.
        systemData->Puzzle(kPuzzle).bits = static_cast<uint8_t>(wrong << 6);
        systemData->carotTotal = 1200;
        game.TakeSounds();
        Start();
        WaitFor("/bg/carot_bg.png");
        game.Frames(80);
        game.Screenshot(Format("intro_%i", wrong));
        EXPECT_TRUE(game.Shows("Three Roads"));
        EXPECT_TRUE(systemData->Puzzle(kPuzzle).Found());
        EXPECT_EQ(systemData->questionCarot, worth[wrong]);
        // The sound goes with a fall in worth: 50 to 40 and 40 to 10 play it once, while a first
        // attempt and a third wrong answer, where 10 stays 10, do not.
        EXPECT_EQ(std::ranges::count(game.TakeSounds(), "SE_019"), wrong == 1 || wrong == 2);
        Solve();
        EXPECT_EQ(systemData->carotTotal, 1200 + worth[wrong]);
        EXPECT_EQ(systemData->GameMode, Mode::Room);
    }
}

TEST_F(AroundAPuzzle, ACountIsFasterTheLongerItIs) {
    struct Case {
        int from, to, frames;
    };
    // A short count takes two frames a step, so 14 steps need 28. At 15 steps it is one frame a
    // step, and at 25 two steps share a frame, the odd last one taking a frame alone, which makes
    // 13. Counting up from 5 to 8 also takes two frames a step.
    for (const Case& c : {Case{50, 36, 28}, {50, 35, 15}, {24, 0, 24}, {25, 0, 13}, {5, 5, 0}, {5, 8, 6}}) {
        CarotCount count(c.from, c.to);
        const int frames = game.Run([&] {
            for (; !count.Done(); count.Step()) RunFrame();
        });
        EXPECT_EQ(frames, c.frames) << c.from << " to " << c.to;
    }
}

TEST_F(AroundAPuzzle, TheSolverThinksCheersAndExplains) {
    systemData->puzzleSolver = Solver::Dovric;
    systemData->carotTotal = 1200;
    Start();
    Answer(kRightSign);
    game.TakeSounds();
    for (const int picture : {3, 6, 9, 13}) {
        game.WaitUntil([&] { return game.Background() == Format("/bg/judge_l%i_bg.png", picture).view(); });
        game.Frames(4);
        game.Screenshot(Format("judge_%i", picture));
    }
    WaitFor("/bg/carot_get_bg");
    game.Screenshot("award");
    game.WaitUntil([] { return systemData->carotTotal == 1250; });
    // The match is exact: these sounds in this order and no others, with a choice of three
    // accepted in two places.
    EXPECT_THAT(game.TakeSounds(),
                ElementsAre("SE_011", testing::AnyOf("SP_003", "SP_004", "SP_005"), "SE_031", "SE_032",
                            testing::AnyOf("SP_009", "SP_010", "SP_011"), "SE_019"));

    game.Tap(kAside);  // only cuts the count short
    game.Frames(60);
    EXPECT_EQ(game.Background(), "/bg/carot_get_bg.png");
    game.Key(KEY_A);
    WaitFor("/bg/qend_acorrect.png");
    game.Tap(kAside);
    game.Frames(40);
    EXPECT_TRUE(game.Shows(ReadText("/qtext/c_24.txt")));
    game.Screenshot("explanation");
    game.Key(KEY_B);
    game.Finish();
}

TEST_F(AroundAPuzzle, AReplayNeitherEarnsNorCosts) {
    systemData->Puzzle(kPuzzle).SetSolved();
    Start();
    WaitFor("/bg/carot_bg_wifi");
    game.Screenshot("intro_replay");
    AnswerWrong();
    WaitFor("/bg/qend_retry.png");
    game.Tap(kRetry);
    Solve();
    EXPECT_EQ(systemData->carotTotal, 0);
    EXPECT_EQ(systemData->Puzzle(kPuzzle).WrongAnswers(), 0);
}

// Only the award's screen is faded away; without one the explanation follows the verdict at once.
TEST_F(AroundAPuzzle, TheBoardDarkensAfterTheVerdictOnlyForAnAward) {
    for (const bool solvedBefore : {false, true}) {
        SCOPED_TRACE(solvedBefore);
        systemData->Puzzle(kPuzzle).bits = 0;
        if (solvedBefore) systemData->Puzzle(kPuzzle).SetSolved();
        // Zero to start with, as a total above zero is what tells the wait below that the award
        // has been paid.
        systemData->carotTotal = 0;
        Start();
        Answer(kRightSign);
        bool verdictShown = false;
        int darkest = 0;
        const auto explained = [this] { return game.Background() == "/bg/qend_acorrect.png"; };
        game.WaitUntil([&] {
            // Brightness is tracked from the moment the verdict's last picture is up and the board
            // is fully lit; a fade before that would spoil the result.
            verdictShown |=
                game.Background(kSubScreen).ends_with(kCorrectPicture) && draw.Brightness(kMainScreen) == 0;
            if (verdictShown) darkest = std::min(darkest, draw.Brightness(kMainScreen));
            // Either end may come: the explanation straight away after a replay, or the award,
            // which still has to be dismissed.
            return explained() || (verdictShown && systemData->carotTotal > 0);
        });
        EXPECT_TRUE(verdictShown);
        if (!explained()) {
            game.Tap(kAside);
            game.Frames(60);
            game.Key(KEY_A);
            game.WaitUntil([&] {
                darkest = std::min(darkest, draw.Brightness(kMainScreen));
                return explained();
            });
        }
        // Darker is lower: 0 is full brightness, and black is the value that the minimum reaches
        // once the award's screen fades out.
        EXPECT_EQ(darkest, solvedBefore ? 0 : kBrightnessBlack);
        game.WaitForFadeIn();
        game.Tap(kAside);
        game.Frames(40);
        game.Key(KEY_B);
        game.Finish();
    }
}

TEST_F(AroundAPuzzle, AWeeklyPuzzleEarnsNothingAndOffersNoHints) {
    systemData->weeklyPuzzleNumber = 7;
    Start(Mode::WifiPuzzle);
    WaitFor("/bg/carot_bg_wifi");
    game.Screenshot("intro_weekly");
    AnswerWrong();
    WaitFor("/bg/qend_retry_wifi");
    game.Screenshot("retry_weekly");
    EXPECT_EQ(game.Sprites("/ani/ato_btn.png").size(), 2u);
    game.Tap(kRetry);
    Solve();
    EXPECT_EQ(systemData->carotTotal, 0);
    EXPECT_THAT(game.TakeSounds(), Not(Contains("SE_019")));
}

TEST_F(AroundAPuzzle, HintsLeadToAnotherTryAndBackGivesUp) {
    Start();
    AnswerWrong();
    WaitFor("/bg/qend_retry.png");
    game.Screenshot("retry");
    game.Tap(kHints);
    game.WaitUntil([&] { return game.Background(kMainScreen, kBG2) == "/bg/hint_1_2.png"; });
    game.WaitForFadeIn();
    game.Tap({480, 410});
    game.WaitForText(ReadText("/qtext/h_24_1.txt"));
    game.Screenshot("retry_hint");
    // Closing the hints leads to a new attempt, so AnswerWrong can start from the introduction
    // again.
    game.Key(KEY_B);

    AnswerWrong();
    WaitFor("/bg/qend_retry.png");
    game.Key(KEY_B);
    game.Finish();
    // 0x89 is two wrong answers (2 << 6 = 0x80), the first hint (0x08) and the puzzle having been
    // found (0x01).
    EXPECT_EQ(systemData->Puzzle(kPuzzle).bits, 0x89);
    EXPECT_FALSE(systemData->questionRetry);
    EXPECT_EQ(systemData->GameMode, Mode::Room);
}

TEST_F(AroundAPuzzle, AWrongAnswerMayHaveAPictureOfItsOwn) {
    game.WriteScript("/script/qscript/q24_param.gds", R"(CreateQuestion "Free Button"
        SetQuestionFailBG 1
        AddOnOffButton 84 166 q24_sign.spr 0 0)");
    game.MayLack("q24f_bg");
    Start();
    AnswerWrong();
    EXPECT_EQ(game.Background(kSubScreen), "/bg/q24f_bg.png");
}

TEST_F(AroundAPuzzle, ANewGamesFirstPuzzleIsRetriedUnasked) {
    Start(Mode::Reset, Mode::Reset);
    // No retry button is tapped between these two: the next attempt begins by itself, and its
    // worth is 40, the script's figure for one wrong answer.
    AnswerWrong();
    Solve();
    EXPECT_EQ(systemData->carotTotal, 40);
}

// The letter stands where the language's number would begin, and the two digits start one place to the
// right of that number's first digit.
TEST_F(AroundAPuzzle, AWeeklyNumberFollowsItsLetter) {
    // The two digits stand 75 apart in each row, while the step from the letter to the first digit
    // is 90, 110 or 75.
    const struct {
        Language language;
        std::vector<int> columns;  // of the letter and the two digits
    } cases[] = {
        {kJapanese, {351, 441, 516}},
        {kEnglishUS, {339, 449, 524}},
        {kEnglish, {339, 414, 489}},
    };
    systemData->weeklyPuzzleNumber = 7;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.language);
        OS_SetLanguage(test.language);
        Start(Mode::WifiPuzzle);
        WaitFor("/bg/carot_bg_wifi");
        game.Screenshot(Format("intro_weekly_%i", test.language));
        std::vector<int> columns;
        for (const Rect& sprite : game.Sprites("/ani/qintro_numbers.png")) columns.push_back(sprite.x);
        std::ranges::sort(columns);
        EXPECT_EQ(columns, test.columns);
        Solve();
    }
}

}  // namespace
