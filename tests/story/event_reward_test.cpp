/*
 * Runs short event scripts that hand out rewards or ask to save, then checks the windows, the
 * pictures and systemData. A test writes the data it needs, plays the script through Play or
 * PlayInScene, answers the windows in the order of the commands and calls Finish before it reads
 * the final state. That state lasts from one play to the next within a test, so a later play can
 * meet what an earlier one gave or saved.
 */
#include <algorithm>

#include "src/state/puzzle_numbers.h"
#include "src/state/story_ids.h"
#include "tests/story/event_play.h"

namespace {

constexpr Point2D kLeftButton = {260, 360};
constexpr Point2D kRightButton = {500, 360};

// The cells of a sheet that the game's main screen shows in this area, from the back to the front.
std::vector<Rect> Looks(std::string_view texture, Rect area) {
    const ScopedLayer layer(LAYER_GAME);
    std::vector<Rect> cells;
    // Higher priorities lie further back, so counting down gives the drawing order and the last
    // cell is the one on top.
    for (int priority = kPriorityCount - 1; priority >= 0; --priority) {
        for (const PRIMITIVE& primitive : G2_GetDrawList(kMainScreen, priority)) {
            const auto* sprite = std::get_if<SpritePrimitive>(&primitive);
            if (!sprite || GX_GetTexturePath(sprite->texture) != texture) continue;
            const RectF& at = sprite->area;
            if (at.x == area.x && at.y == area.y && at.w == area.w && at.h == area.h)
                cells.push_back(sprite->source);
        }
    }
    return cells;
}

struct EventReward : EventTest {
    EventReward() {
        for (const char* picture : {"dogi_1", "jicon", "f_21"}) WriteSheet(picture);
        game.WriteFile("/htext/i_21.txt", "Reed basket");
        game.WriteFile("/storytext/it_2.txt", "The silent bell");
    }

    // Twenty items make a room full, while index 20, the place of item 21, stays free to be
    // checked.
    static void Fill(HotelItems& room) { std::fill_n(room.begin(), 20, 1); }

    void AnswerSaveQuestion(Point2D button, int event = kEvent) {
        PlayInScene("SetMap 200 0 0 0 0\nDoSaveScreen\nDrawFrames 5", event);
        // Events other than the usual one, here the epilogue, are expected to ask in other words.
        game.WaitForText(event == kEvent ? "like to save?" : "finished game?");
        game.Frames(1);
        game.Screenshot("event_save_question");
        game.Tap(button);
    }

    void AwaitSaveList() {
        game.WaitUntil([&] { return game.Background() == "/bg/filesave_bg.png"; });
        game.WaitForFadeIn();
    }
};

TEST_F(EventReward, EachRewardIsGivenAndAnnounced) {
    // Scripts count jigsaw pieces from 1 and the state from 0, so 20 is index 19. Dog parts have
    // the same number in both.
    PlayInScene("DoPrizeScreen 2\nDoDogItemScreen 1\nDoJigsawScreen 20\nDoHukamaruAddScreen 2");
    Dismiss("You got the tide table!", "reward_item");
    EXPECT_TRUE(systemData->CheckItem(2));
    // Awaited apart from the dismissal, so that the picture can be read while the window is up.
    Await("clockwork dog");
    EXPECT_THAT(game.Sprites("/ani/dogi_1.png"), testing::ElementsAre(Rect{354, 242, 60, 60}));
    Dismiss("clockwork dog", "reward_dog");
    EXPECT_TRUE(systemData->FindDogPart(1) && systemData->newDogMark);
    Dismiss("jigsaw piece", "reward_jigsaw");
    EXPECT_TRUE(systemData->FindJigsawPiece(19) && systemData->newJigsawMark);
    EXPECT_NE(systemData->newJigsawX[19], kNewJigsawNotGiven);
    Dismiss("The silent bell", "reward_mystery");
    EXPECT_TRUE(systemData->BitFlag(301));
    game.Finish();
    EXPECT_EQ(std::ranges::count(game.TakeSounds(), "SE_013"), 4);
}

TEST_F(EventReward, WhatIsHeldOrDoesNotExistIsPassedOver) {
    // Held are dog part 3, jigsaw piece 3 at index 2, and furniture 3 and 4 in different rooms,
    // and puzzle 24 is solved. The remaining numbers in the script lie outside their ranges.
    systemData->AddDogPart(3);
    systemData->AddJigsawPiece(2);
    systemData->hotelItemsDovric[2] = systemData->hotelItemsTamo[3] = 1;
    systemData->Puzzle(24).SetSolved();
    const auto flags = systemData->bitFlags;
    Play(R"(
        for n in 0 3 33: DoDogItemScreen $n
        for n in 0 3 21: DoJigsawScreen $n
        for n in 0 3 4 33: DoFurnitureScreen $n
        for n in 0 11: DoHukamaruAddScreen $n
        for n in 0 24 256: DoBabaAddScreen $n)");
    game.Finish(10);

    // Item 21 is new, but both rooms are full, so it is dropped without a window.
    Fill(systemData->hotelItemsDovric);
    Fill(systemData->hotelItemsTamo);
    Play("DoFurnitureScreen 21");
    game.Finish(10);
    EXPECT_FALSE(systemData->newDogMark || systemData->newJigsawMark || systemData->newHotelMark);
    EXPECT_EQ(systemData->bitFlags, flags);
}

TEST_F(EventReward, FurnitureGoesWhereThePlayerSaysOrWhereThereIsRoom) {
    for (const bool toDovric : {true, false}) {
        for (const bool asked : {true, false}) {
            systemData->hotelItemsDovric = systemData->hotelItemsTamo = {};
            // With the other room full there is nothing to ask, and the item goes straight to the
            // one with space.
            if (!asked) Fill(toDovric ? systemData->hotelItemsTamo : systemData->hotelItemsDovric);
            PlayInScene("DoFurnitureScreen 21");
            if (asked) {
                game.WaitForText("Reed basket");
                game.Screenshot("reward_whose_room");
                game.Tap(toDovric ? kLeftButton : kRightButton);
            }
            Dismiss(toDovric ? "Dovric’s room" : "Tamo’s room", "reward_furniture");
            game.Finish();
            EXPECT_EQ(systemData->hotelItemsDovric[20], toDovric);
            EXPECT_EQ(systemData->hotelItemsTamo[20], !toDovric);
        }
    }
    EXPECT_TRUE(systemData->newHotelMark);
}

TEST_F(EventReward, TheKeeperGivesTheCurrentPuzzlesRewardsInOrder) {
    // The line for 23 is a decoy: only that of the current puzzle, 24, may give anything.
    game.WriteScript("/script/keeper/babascript.gds", "SetBabaParam 23 1 2 3\nSetBabaParam 24 -1 1 5");
    for (int number = 1; number <= kMainPuzzles; ++number) {
        // With every main puzzle solved, the window for a complete set appears as well.
        systemData->Puzzle(PuzzleOrder(number)).SetSolved();
    }
    systemData->SetCurrentQuestion(24);
    PlayInScene("LoadBabaData");
    Dismiss("jigsaw piece");
    Dismiss("clockwork dog");
    Dismiss("Puzzle 1, Three Roads", "reward_stock");
    Dismiss("every puzzle", "reward_all_clear");
    game.Finish();
    EXPECT_FALSE(systemData->FindDogPart(2));
}

TEST_F(EventReward, TheKeepersNoteHasEightEntriesToAPage) {
    game.WriteFile("/qtext/t_136.txt", "The Last One");
    // Nine entries, one more than a page holds.
    PlayInScene("for n in 1..8: DoBabaAddScreen 24\nDoBabaAddScreen 136");
    game.WaitForText("No. 1 Three Roads");
    game.WaitForFadeIn();
    game.Frames(30);
    game.Screenshot("event_keeper");
    // The title Three Roads has one capital T, so eight of them mean eight entries.
    EXPECT_EQ(std::ranges::count(game.Text(), 'T'), 8);
    game.Key(KEY_A);
    EXPECT_TRUE(game.Shows("No. 135 The Last One"));
    EXPECT_FALSE(game.Shows("Roads"));
    game.Key(KEY_A);
    game.Finish();
    EXPECT_TRUE(systemData->IsMissedPuzzle(24) && systemData->IsMissedPuzzle(136));
}

TEST_F(EventReward, TheKeeperTakesNoMoreThanHerListHolds) {
    // The 64 entries fill the list, so the one for 136 is dropped. One press for each of the eight
    // pages then closes the note.
    Play("for n in 1..64: DoBabaAddScreen 24\nDoBabaAddScreen 136");
    game.WaitForText("Three Roads");
    game.WaitForFadeIn();
    for (int page = 0; page < 8; ++page) game.Key(KEY_A);
    game.Finish();
    EXPECT_FALSE(systemData->IsMissedPuzzle(136));
}

// The window is one picture for every reward, so the questions draw their buttons' resting look, once. A held
// button shows its pressed look over that.
TEST_F(EventReward, TheQuestionsShowTheirButtonsAtRestAndHeld) {
    constexpr Rect kLeft = {164, 330, 200, 60};
    constexpr Rect kRight = {404, 330, 200, 60};
    const struct {
        std::string_view script, text, left, right;
    } questions[] = {
        {"DoSaveScreen", "like to save?", "/ani/common_buttons.png", "/ani/common_buttons.png"},
        {"DoFurnitureScreen 21", "Reed basket", "/ani/dovric_button.png", "/ani/tamo_button.png"},
    };
    for (const auto& question : questions) {
        SCOPED_TRACE(question.script);
        PlayInScene(std::string(question.script));
        game.WaitForText(question.text);
        game.Frames(1);
        const std::vector<Rect> leftAtRest = Looks(question.left, kLeft);
        const std::vector<Rect> rightAtRest = Looks(question.right, kRight);
        // Stops the test if nothing was drawn, because leftAtRest[0] is read below.
        ASSERT_THAT(leftAtRest, testing::SizeIs(1));
        EXPECT_THAT(rightAtRest, testing::SizeIs(1));

        game.Press(kLeftButton);
        // The resting cell stays and a different one is drawn over it.
        EXPECT_THAT(Looks(question.left, kLeft),
                    testing::ElementsAre(leftAtRest[0], testing::Ne(leftAtRest[0])));
        EXPECT_EQ(Looks(question.right, kRight), rightAtRest);
        // Letting go answers with the left button, which declines the save in the first question
        // and opens a window about Dovric's room in the second.
        game.Release();
        if (question.left == "/ani/dovric_button.png") Dismiss("Dovric’s room");
        game.Finish();
    }
}

TEST_F(EventReward, NoAndBackSaveNothing) {
    AnswerSaveQuestion(kLeftButton, kEventEpilogue);
    game.Finish();

    // The answer is yes this time, but B in the list still leaves without a save.
    AnswerSaveQuestion(kRightButton);
    AwaitSaveList();
    game.Key(KEY_B);
    game.Finish();
    EXPECT_TRUE(systemData->saveIndex.NoSaves());
}

TEST_F(EventReward, YesSavesAndReturnsToTheScene) {
    systemData->SetName("Ada");
    systemData->hintCoins = 7;
    AnswerSaveQuestion(kRightButton);
    AwaitSaveList();
    game.Screenshot("event_save_list");
    // The scene's sprites are hidden while the list is open, and come back with its background.
    EXPECT_THAT(game.Sprites("/ani/dovric.png"), testing::IsEmpty());
    game.Tap({300, 300});
    game.WaitUntil([&] { return game.Background() == "/bg/ebg_2.png"; });
    EXPECT_THAT(game.Sprites("/ani/dovric.png"), testing::SizeIs(1));
    EXPECT_EQ(overlayLayer->Type(), kOverlayEvent);
    game.Finish();

    // The slot is in use now, so the list asks first.
    AnswerSaveQuestion(kRightButton);
    AwaitSaveList();
    game.Tap({300, 300});
    game.WaitForText("Ada’s game");
    // The first B turns down the question about the used slot, and the second leaves the list.
    game.Key(KEY_B);
    game.Frames(30);
    game.Key(KEY_B);
    game.Finish();

    // Clears what is in memory, so the coins and the viewed event must come from slot 1.
    systemData->Init();
    game.Run([] { EXPECT_TRUE(systemData->DoLoad(1)); });
    EXPECT_EQ(systemData->hintCoins, 7);
    EXPECT_TRUE(systemData->EventViewed(kEvent));
}

}  // namespace
