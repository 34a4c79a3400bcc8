/*
 * Plays the opening drive, the letter and the staff roll from start to end and checks their
 * voices, texts, pictures and timing. Drive acts as the player, reading page after page and adding
 * what it hears and sees to the fixture's lists, so that two halves run in a row make one record.
 * The other tests start a runner themselves and watch it frame by frame.
 */
#include "src/core.h"
#include "src/flow/runners.h"
#include "src/story/opening/staff_roll.h"
#include "tests/harness/harness.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr Point2D kAnywhere = {384, 200};

struct Opening : testing::Test {
    bool WaitsForPlayer() { return !game.Sprites("/ani/cursor_wait.png").empty(); }

    // Reads a half of the drive to its end, noting each voice and the letter of whoever's plate is up.
    void Drive(void (*runner)()) {
        game.Start(runner);
        for (;;) {
            game.WaitUntil([&] { return !game.Running() || WaitsForPlayer(); });
            if (!game.Running()) return;
            // "SP_V_OP_" has eight letters, so "SP_V_OP_101" is noted as 101. The screenshot below
            // takes its name from the last voice, so the first page needs one.
            for (const std::string& cue : game.TakeSounds()) {
                if (cue.starts_with("SP_V_OP_")) voices.push_back(std::stoi(cue.substr(8)));
            }
            speakers += game.Sprites("/ani/tamo_n.png").empty() ? 'D' : 'T';
            if (pictures.empty() || pictures.back() != game.Background()) {
                pictures.push_back(game.Background());
                game.Screenshot(Format("drive_%d", voices.back()));
            }
            game.Key(KEY_A);
            // The waiting cursor has to be gone before the loop looks again, or the same page
            // would be read twice.
            game.Frames(6);
        }
    }

    // The part of its sheet that Tamo's face shows.
    Rect TamoCell() {
        for (const PRIMITIVE& primitive : G2_GetDrawList(kMainScreen, 1)) {
            if (const auto* sprite = std::get_if<SpritePrimitive>(&primitive)) return sprite->source;
        }
        return {};
    }

    // Counts the frames on which the face changed from the one before, not the different faces
    // seen.
    int MouthMoves(int frames) {
        int moves = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const Rect before = TamoCell();
            game.Frames(1);
            moves += TamoCell() != before;
        }
        return moves;
    }

    Harness game;
    std::vector<int> voices;
    std::string speakers;
    std::vector<std::string> pictures;
};

TEST_F(Opening, TheDriveGivesEveryLineItsSpeakersVoice) {
    Drive(DoIntro1);
    EXPECT_EQ(draw.Brightness(kMainScreen), kBrightnessBlack);
    // The lists aren't cleared between the halves: voices 101 to 136 belong to the first, and the
    // second adds 137 to 141.
    EXPECT_EQ(voices.size(), 36u);
    Drive(DoIntro2);

    ASSERT_EQ(voices.size(), 41u);
    for (int line = 0; line < 41; ++line) EXPECT_EQ(voices[line], 101 + line);
    EXPECT_EQ(speakers, "TDDDDDDDDDDTDDTTDDTDTTDDDTDTDTTDDDTDTDTDD");
    EXPECT_THAT(pictures, Contains("/bg/ibg_5.png"));
}

TEST_F(Opening, TheSecondHalfStartsAVoiceEarlierInJapanese) {
    OS_SetLanguage(kJapanese);
    Drive(DoIntro2);
    EXPECT_THAT(voices, ElementsAre(136, 137, 138, 139, 140));
}

TEST_F(Opening, ATapCompletesTheTextUpToItsPause) {
    game.WriteFile("/itext/t_21.txt", "Abcdefghijklmnop.@p@cSecond-page-of-it.@");
    game.Start(DoIntro2);
    game.WaitForText("Ab");
    game.Frames(2);
    EXPECT_EQ(game.Text(), "Abc");

    game.Tap(kAnywhere);
    game.Frames(60);
    EXPECT_EQ(game.Text(), "Abcdefghijklmnop.");

    game.Tap(kAnywhere);
    game.WaitForText("Se");
    // The tap that passes the pause doesn't also complete the new page, which starts with its
    // first letters. That takes a tap of its own.
    EXPECT_EQ(game.Text(), "Se");
    game.Tap(kAnywhere);
    game.Frames(60);
    EXPECT_EQ(game.Text(), "Second-page-of-it.");
}

TEST_F(Opening, TheMouthRestsWhenTheVoiceIsOver) {
    // Long enough to outlast the voice, and without a pause. The mouth can then be seen at rest
    // while letters are still coming, which is why the waiting cursor must be absent at the end.
    game.WriteFile("/itext/t_21.txt", std::string(200, 'i'));
    game.Start(DoIntro2);
    game.WaitForText("i");
    EXPECT_GT(MouthMoves(30), 2);
    game.WaitUntil([] { return !sound.PlayingVoice(); });
    game.Frames(2);
    EXPECT_EQ(MouthMoves(30), 0);
    EXPECT_FALSE(WaitsForPlayer());
}

TEST_F(Opening, TheLetterGreetsThePlayerAndThenShowsItsLines) {
    const auto lines = [&] { return game.Sprites("/ani/op_message.png"); };
    // The name holds a format sign on purpose: it has to reach the greeting as it was typed.
    systemData->SetName("100%s");
    game.Start(DoTamoLetter);
    game.WaitForText("To my dear friend 100%s,");
    game.Frames(80);
    game.Screenshot("letter_greeting");
    EXPECT_THAT(game.TakeSounds(), Not(Contains("SP_V_EP_001")));

    game.WaitUntil([&] { return !lines().empty(); });
    EXPECT_EQ(game.Text(), "");
    // The sounds up to the greeting were taken above, so the voice must have begun with the lines.
    EXPECT_THAT(game.TakeSounds(), ElementsAre("SP_V_EP_001"));
    game.WaitUntil([&] { return lines().size() == 5; });
    game.Frames(150);
    game.Screenshot("letter");
    EXPECT_EQ(lines().back().Origin(), (Point2D{104, 385}));
    game.Finish();
    EXPECT_EQ(font.colorIndex, kTextBlack);
}

TEST_F(Opening, TheJapaneseLettersLinesStandFurtherIn) {
    OS_SetLanguage(kJapanese);
    game.Start(DoTamoLetter);
    game.WaitUntil([&] { return !game.Sprites("/ani/op_message.png").empty(); });
    EXPECT_EQ(game.Sprites("/ani/op_message.png")[0].Origin(), (Point2D{201, 125}));
}

TEST_F(Opening, TheStaffRollRunsThroughToItsClosingPicture) {
    constexpr int kPageFrames = 380;
    systemData->GameMode = Mode::StaffRoll;
    overlayLayer->SetType(kOverlayStaffRoll);
    video.SetEventPriority();
    game.Start(RunScreen<StaffRollObject>);
    game.WaitUntil([&] { return game.Background() == "/bg/staff_roll3.png"; });
    EXPECT_THAT(game.TakeSounds(), ElementsAre("BGM_009"));

    for (int page = 4; page <= 32; ++page) {
        // The pages take turns on two planes, odd ones on kBG3 and even ones on kBG2. Each has to
        // come exactly 380 frames after the one before, so it is still absent at 379.
        const int plane = page % 2 ? kBG3 : kBG2;
        const std::string picture = "/bg/staff_roll" + std::to_string(page) + ".png";
        game.Frames(kPageFrames - 1);
        ASSERT_NE(game.Background(kMainScreen, plane), picture);
        game.Frames(1);
        ASSERT_EQ(game.Background(kMainScreen, plane), picture);
        // Picks pages 5, 18 and 31.
        if (page % 13 == 5) game.Screenshot(Format("staff_roll_%d", page));
    }
    EXPECT_EQ(game.Background(kSubScreen, kBG2), "/bg/staff_top15.png");
    game.Frames(200);
    game.Screenshot("staff_roll_end");

    game.WaitForText("The keys are yours.");
    game.WaitUntil([&] { return game.Background() == "/bg/the_end2.png"; });
    game.WaitForFadeIn();
    game.Screenshot("the_end");
    game.Frames(110);
    game.Tap(kAnywhere);
    // The first tap alone doesn't end the closing picture: the game still runs 100 frames later,
    // and only the second tap brings the reset.
    game.Frames(100);
    ASSERT_TRUE(game.Running());
    game.Tap(kAnywhere);
    game.Finish(40);
    EXPECT_EQ(systemData->GameMode, Mode::Reset);
    EXPECT_THAT(game.TakeSounds(), ElementsAre("BGM_018", "SE_999"));
}

TEST_F(Opening, TheStaffRollsMusicWaitsForTheEndings) {
    sound.PlaySeq(19);
    game.Start(RunScreen<StaffRollObject>);
    game.WaitUntil([] { return !sound.PlayingBGM(); });
    game.Frames(230);
    // The roll lets music 19 end, then leaves a silence. Its own music starts between 230 and 250
    // frames after that end.
    EXPECT_THAT(game.TakeSounds(), ElementsAre("BGM_019"));
    game.Frames(20);
    EXPECT_THAT(game.TakeSounds(), ElementsAre("BGM_009"));
}

}  // namespace
