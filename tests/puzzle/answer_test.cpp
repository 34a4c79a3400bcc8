/*
 * Checks typed answers twice: as plain conversion and comparison, and through the boxes of a
 * running puzzle. FromTyped cuts the text to the box's size and turns it into characters of the
 * box's type, and SameAnswer compares these with the script's answer converted the same way. On
 * screen, each box opens an editor when tapped, and the judge button works once every box holds a
 * valid entry.
 */
#include "src/core.h"
#include "src/puzzle/answer/answer_entry.h"
#include "tests/solutions/puzzle_play.h"

namespace {

using enum InputType;
using testing::ElementsAre;

TEST(AnswerEntry, IsConvertedCutAndJudged) {
    struct Case {
        InputType type;
        int size;
        const char *answer, *typed, *shown;
        bool valid, right;
    };
    // Digits ignore leading zeros, so "012" equals "12", and the ten-digit answer, which is 2^32 +
    // 1, must not wrap round to 1. Letters ignore case and width. A character of the wrong type
    // shows as one "?", however many bytes it has, and makes the entry invalid.
    const Case cases[] = {
        {Digits, 3, "12", "０1２", "012", true, true},
        {Digits, 3, "12", "120", "120", true, false},
        {Digits, 2, "12", "12x", "12", true, true},
        {Digits, 3, "12", "1a", "1?", false, false},
        {Digits, 3, "12", "", "", false, false},
        {Digits, 16, "4294967297", "1", "1", true, false},
        {Letters, 4, "abc", "aＢｃ", "ABC", true, true},
        {Letters, 4, "abc", "ab", "AB", true, false},
        {Letters, 4, "abc", "abcd", "ABCD", true, false},
        {Letters, 4, "abc", "a1é😀", "A???", false, false},
        {Katakana, 2, "ァヺ", "ァヺ", "ァヺ", true, true},
        {Katakana, 2, "ネコ", "ねー", "??", false, false},
        {Hiragana, 2, "ねこ", "ねコ", "ね?", false, false},
        {Hiragana, 0, "ねこ", "ねこ", "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const AnswerEntry entry = AnswerEntry::FromTyped(c.typed, c.type, c.size);
        EXPECT_EQ(entry.Text().view(), c.shown);
        EXPECT_EQ(entry.valid, c.valid);
        // Being right doesn't depend on being valid. In the last row the size is 0, so no
        // character is compared and the answer passes although the entry is invalid.
        EXPECT_EQ(SameAnswer(entry.characters, ExpectedAnswer(c.answer, c.type), c.type, c.size), c.right);
    }
}

struct TypedAnswers : testing::Test {
    // A negative x in SetAnswerBox picks a ready-made place: -1 lies under this point and -2 under
    // the right one.
    static constexpr Point2D kLeftBox = {120, 80};
    static constexpr Point2D kRightBox = {640, 80};

    void Start(const std::string& more = "") {
        // The extra lines come last, so they act on boxes and answers that are already set up.
        StartPuzzle(game, 40, R"(CreateQuestion "Draw Input2"
            SetInputType 0 2
            SetAnswerBox 0 -1 0 2
            SetAnswerBox 1 -2 0 3
            SetAnswer 0 "7"
            SetAnswer 1 "45"
            )" + more);
        game.Frames(20);
    }
    void Enter(Point2D box, std::string_view text) {
        game.Tap(box);
        game.Type(text);
        game.Frames(1);
    }
    void ExpectJudgeDisabled() {
        TapCommand(game, Command::Judge);
        // An accepted judgement would end the puzzle within these frames.
        game.Frames(40);
        ASSERT_TRUE(game.Running());
    }

    Harness game;
};

TEST_F(TypedAnswers, JudgingWaitsUntilEveryBoxIsValid) {
    Start();
    Enter(kLeftBox, "07");
    ExpectJudgeDisabled();
    Enter(kRightBox, "4x");
    EXPECT_EQ(game.Text(), "074?");
    ExpectJudgeDisabled();

    // A filled box can be tapped again, and its editor starts with the text as shown, "4?", as the
    // last editor request confirms.
    game.Tap(kRightBox);
    game.Frames(3);
    EXPECT_EQ(game.Text(kSubScreen, LAYER_SYSTEM), "4?");
    game.Screenshot("answer_editing");
    game.Type("46");
    EXPECT_EQ(game.Text(kSubScreen, LAYER_SYSTEM), "");
    EXPECT_THAT(game.Activity().EditorRequests(), ElementsAre("", "", "4?"));
    // Both boxes are valid now, so judging goes ahead, but 46 isn't the expected 45.
    EXPECT_FALSE(Judge(game));
}

TEST_F(TypedAnswers, EntriesOutlastTheLaterQuestionButNotRetry) {
    Start();
    Enter(kLeftBox, "7");
    Enter(kRightBox, "45");
    // The first press opens the question about leaving, which hides the entries, and the second
    // closes it.
    game.Key(KEY_B);
    EXPECT_FALSE(game.Shows("45"));
    game.Key(KEY_B);
    game.Frames(2);
    EXPECT_EQ(game.Text(), "745");

    TapCommand(game, Command::Retry);
    game.Frames(1);
    EXPECT_EQ(game.Text(), "");
    ExpectJudgeDisabled();
}

TEST_F(TypedAnswers, BoxesAndPlacesOutsideTheTablesChangeNothing) {
    // The types -1 and 4, the places -6 and -2147483648 and the boxes -1 and 2 all lie outside the
    // tables. Box 0 must keep its size of 2: "079" is then cut to "07", which equals 7, whereas a
    // size of 5 would let 79 through and fail.
    Start(R"(SetInputType 1 -1
        SetInputType 1 4
        SetAnswerBox 0 -6 0 5
        SetAnswerBox 0 -2147483648 0 5
        SetAnswerBox -1 100 100 1
        SetAnswerBox 2 100 100 1
        SetAnswer -1 "1")");
    Enter(kLeftBox, "079");
    Enter(kRightBox, "45");
    EXPECT_TRUE(Judge(game));
}

TEST_F(TypedAnswers, ABoxHoldsSixteenCharactersAtMost) {
    StartPuzzle(game, 40, R"(CreateQuestion "Draw Input2"
        SetInputType 0 1
        SetAnswerBox 0 -5 0 20
        SetAnswer 0 "1")");
    game.Frames(20);
    const std::vector<Rect> frames = game.Sprites("/ani/nazo_input_frame.png");
    // The script asks for 20 characters and gets 16, at 32 units each plus 80 for the frame, 592
    // in all. The last four typed digits are dropped to match.
    EXPECT_TRUE(std::ranges::any_of(frames, [](const Rect& frame) { return frame.w == 80 + 32 * 16; }));
    Enter({384, 260}, "12345678901234567890");
    game.Screenshot("answer_sixteen");
    EXPECT_EQ(game.Text(), "1234567890123456");
}

}  // namespace
