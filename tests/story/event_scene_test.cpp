/*
 * Runs short event scripts through the game and checks what they leave behind: modes, flags,
 * sounds, sprites and colours. As a rule a test writes the texts and sheets that its script reads,
 * starts the script with Play or PlayInScene, waits for a word or sprite to show, then acts on it
 * and runs to the end. For the choice window, the colour of a choice's capital letter tells its
 * state.
 */
#include "platform/display/char_canvas.h"
#include "src/state/story_ids.h"
#include "src/story/movie/movie_player.h"
#include "tests/story/event_play.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

struct EventScene : EventTest {
    void WriteChoices() {
        // Text 0 is the question, 1 to 3 are the choices. Each begins with a capital of its own,
        // by which ColorOf can find it.
        const std::string_view texts[] = {"Which way to the station?", "Along the causeway.",
                                          "By Hob’s ferry,\nif he is awake.", "Straight through the mud!"};
        for (int n = 0; n < 4; ++n) game.WriteFile(Format("/etext/sel%i_%i.txt", kEvent, n), texts[n]);
    }

    void AwaitChoice() {
        game.WaitForText("Which way");
        game.WaitForFadeIn();
    }

    Rgb555 ColorOf(std::string_view letter) {
        // Takes the first glyph that is exactly this letter, so "A" doesn't match "a". White
        // stands for a letter that isn't on the screen.
        for (const CanvasGlyph& glyph : G2D_GetCanvasGlyphs(kMainScreen)) {
            if (glyph.text == letter) return glyph.color;
        }
        return kWhite;
    }
};

TEST_F(EventScene, AnEventIsViewedAndLeadsToTheRoom) {
    systemData->roomEnterSound = 51;
    Play("SetMap 7 1 2 3 4");
    game.Finish();
    EXPECT_TRUE(systemData->EventViewed(kEvent));
    // The script names no mode, so Room is where it leads by default. The first number of SetMap,
    // 7, arrives in slotInfo.
    EXPECT_EQ(systemData->GameMode, Mode::Room);
    EXPECT_EQ(systemData->slotInfo, 7);
    EXPECT_EQ(systemData->roomEnterSound, -1);
    EXPECT_TRUE(systemData->roomAutoSavePending);
    EXPECT_TRUE(systemData->autoSaveAllowed);

    Play("SetGameMode Question", kEventNoMoreAutoSaves);
    game.Finish();
    EXPECT_EQ(systemData->GameMode, Mode::Question);
    EXPECT_FALSE(systemData->autoSaveAllowed);
}

TEST_F(EventScene, TwoEventsStartNoMusic) {
    for (const int event : {kEventKeepSounds, kEventEpilogue, 10}) {
        Play("DrawFrames 2", event);
        game.Finish();
        // The comparison counts as 1 for event 10 and 0 for the others, so event 10 has to make
        // exactly one sound.
        EXPECT_EQ(game.TakeSounds().size(), event == 10) << event;
    }
}

TEST_F(EventScene, OnlyTheFollowUpOfARightAnswerCompletesThePuzzle) {
    int puzzle = 0;
    for (const EventMode mode : {EventMode::Story, EventMode::FollowUp}) {
        for (const bool correct : {false, true}) {
            // A new number for each run keeps one run's mark out of the next check. Of the four,
            // just puzzle 4, a follow-up after a right answer, may come out as done.
            systemData->SetCurrentQuestion(++puzzle);
            systemData->questionCorrect = correct;
            game.WriteScript("/script/event/e400.gds", "DrawFrames 1");
            systemData->StartEvent(kEvent);
            systemData->eventMode = mode;
            game.Run(MainLoop);
            EXPECT_EQ(systemData->Puzzle(puzzle).FollowUpDone(), mode == EventMode::FollowUp && correct);
        }
    }
}

TEST_F(EventScene, AContinuedGameGoesOnToItsSynopsis) {
    // -1 means that there is no synopsis. 12 has to come last, since currentEvent is read after
    // the loop.
    for (const int synopsis : {-1, 12}) {
        systemData->araSujiEvent = synopsis;
        systemData->StartEvent(kEventResume);
        game.Start(MainLoop);
        game.WaitForFadeIn();
        game.Screenshot("event_resume");
        game.Finish();
        EXPECT_EQ(systemData->GameMode, synopsis == -1 ? Mode::Room : Mode::Event);
    }
    EXPECT_EQ(systemData->currentEvent, 12);
}

TEST_F(EventScene, AChoiceSetsItsFlagAndIsGreenAfterwards) {
    WriteChoices();
    // The 20 is the flag tied to the second choice. The window opens twice, so that the colours of
    // its second showing can be compared with those of the first.
    PlayInScene("SetChoiceText2 x 20\nChoiceWindow3\nFadeInOnlySub\nDrawFrames 5\nChoiceWindow3");
    AwaitChoice();
    const Rgb555 black = ColorOf("A");
    EXPECT_EQ(ColorOf("B"), black);
    EXPECT_THAT(game.Sprites("/ani/dovric.png"), IsEmpty());

    // Its second line makes the second choice reach this far down.
    game.Press({300, 287 + 95});
    game.Frames(1);
    const Rgb555 red = ColorOf("B");
    EXPECT_NE(red, black);
    game.Release();
    // The sprite is away while the window is up, so its return tells that the choice is over and
    // its results can be read.
    game.WaitUntil([&] { return !game.Sprites("/ani/dovric.png").empty(); });
    EXPECT_EQ(systemData->choiceResult, 2);
    EXPECT_TRUE(systemData->BitFlag(20));
    EXPECT_EQ(game.Background(), "/bg/ebg_2.png");
    EXPECT_EQ(overlayLayer->Type(), kOverlayEvent);

    AwaitChoice();
    game.Screenshot("event_choice3");
    EXPECT_THAT(ColorOf("B"), testing::AllOf(testing::Ne(black), testing::Ne(red)));
    game.Tap({300, 175 + 95});
    // The result was 2 after the first window. Finding -1 shows that the second window cleared it
    // and that the tap at y 270 hit no choice.
    EXPECT_EQ(systemData->choiceResult, -1);
    const auto flags = systemData->bitFlags;
    game.Tap({300, 430});
    game.Finish();
    EXPECT_EQ(systemData->choiceResult, 3);
    EXPECT_EQ(systemData->bitFlags, flags);
}

TEST_F(EventScene, TwoWaysHaveRowsOfTheirOwn) {
    WriteChoices();
    PlayInScene("ChoiceWindow2");
    AwaitChoice();
    game.Screenshot("event_choice2");
    EXPECT_FALSE(game.Shows("mud"));
    game.Tap({300, 300});
    EXPECT_EQ(systemData->choiceResult, -1);
    game.Tap({300, 370});
    game.Finish();
    EXPECT_EQ(systemData->choiceResult, 2);
}

TEST_F(EventScene, AChildShowsWhileItsParentSpeaks) {
    WriteText(0, "Quite a few words.");
    // The last number of AddSpriteChild names the parent, that of TextWindowK the speaker. The
    // prize belongs to sprite 1, so it stays hidden in the first window, where sprite 0 speaks.
    PlayInScene("AddSpriteChild 10 20 prize.spr key 1\nTextWindowK 0 0\nTextWindowK 0 1");
    game.WaitForText("Quite");
    EXPECT_THAT(game.Sprites("/ani/prize.png"), IsEmpty());
    Dismiss("words.");
    game.WaitForText("Quite");
    EXPECT_THAT(game.Sprites("/ani/prize.png"), SizeIs(1));
    Dismiss("words.");
    game.Finish();
}

TEST_F(EventScene, AChildSitsAtItsSheetsPlaceForTheWayItsParentFaces) {
    // The sheet has the place "pos" at 164, 130, and its copy has "flip" there.
    std::string sheet = ReadTextFile(game.Package() / "data/ani/end_mes.spr");
    // The length 4 keeps the zero byte, which a plain literal would lose. "flip" is just as long,
    // so nothing behind it in the sheet moves.
    sheet.replace(sheet.find(std::string("pos\0", 4)), 4, "flip");
    game.WriteFile("/ani/flipped.spr", sheet);
    game.WriteFile("/ani/flipped.png", ReadTextFile(game.Package() / "data/ani/end_mes.png"));
    WriteText(0, "Quite a few words.");

    struct Case {
        const char* sheet;
        int parent;
        Point2D at;
    };
    // Parent 0 stands at 54, 158 and uses "pos", which puts the child at 218, 288. Parent 1 is
    // mirrored and uses "flip", which gives 548, 288. Where the sheet lacks the place for that way
    // of facing, the child stays at the script's own 10, 20.
    const Case cases[] = {{"end_mes", 0, {54 + 164, 158 + 130}},
                          {"end_mes", 1, {10, 20}},
                          {"flipped", 0, {10, 20}},
                          {"flipped", 1, {384 + 164, 158 + 130}}};
    for (const auto& [name, parent, at] : cases) {
        PlayInScene(std::string(
            Format("AddSpriteChild 10 20 %s.spr \"\" %d\nTextWindowK 0 %d", name, parent, parent)));
        game.WaitForText("Quite");
        const Rect area = game.Sprites(Format("/ani/%s.png", name)).at(0);
        EXPECT_EQ(area.w < 0, parent == 1) << "mirrored with its parent";
        // A mirrored sprite has a negative width, which makes x its right edge. With x 600 and
        // width -52, say, the left edge is 548.
        EXPECT_EQ((Point2D{std::min(area.x, area.x + area.w), area.y}), at) << name << parent;
        Dismiss("words.");
        game.Finish();
    }
}

TEST_F(EventScene, SpritesBeyondTheTablesAreIgnored) {
    game.MayLack("/ani/x");
    Play(R"(
        AddSprite 0 0 x x
        AddSpriteChild 0 0 prize.spr key 1
        loop 20
            AddSprite 100 100 prize.spr key
            AddSubSprite 164 170 keeper_mes.sbj message
        end
        AddSpriteChild 0 0 prize.spr key 1
        SpriteOff 1
        SpriteOff 16
        SetSpriteFlip -1 true
        SubSpriteOff 0
        SubSpriteOff 8
        DrawFrames 2
        WaitPenTouch)");
    game.WaitUntil([&] { return !game.Sprites("/ani/prize.png").empty(); });
    EXPECT_THAT(game.Sprites("/ani/prize.png"), SizeIs(14));
    // Seven remain of a table of eight once SubSpriteOff 0 has emptied a place. The commands that
    // name 16, 8 and -1 point outside the tables and must change nothing.
    ASSERT_THAT(game.Sprites("/ani/keeper_mes.png"), SizeIs(7));
    EXPECT_EQ(game.Sprites("/ani/keeper_mes.png")[0].y, 170 - 52);
    game.Frames(2);
    game.Tap({384, 100});
    game.Finish();
}

TEST_F(EventScene, AFullScreenLowersTheCast) {
    WriteText(0, "Down here.");
    PlayInScene("SetFullScreen 1\nTextWindowK 0 0");
    game.WaitForFadeIn();
    Await("here.");
    EXPECT_GE(game.Sprites("/ani/dovric.png").at(0).y, 158 + 490);
    Dismiss("here.");
    game.Finish();
}

TEST_F(EventScene, AMovieScriptRunsAndMayNotRunForEver) {
    // The movie's script asks for its own movie again, so the event can finish only if that chain
    // is cut off. The flag shows that the script ran.
    game.WriteScript("/script/event/m16.gds", "SetStoryFlag 5\nSetMovie 16");
    Play("SetMovie 16");
    game.Finish();
    EXPECT_EQ(systemData->storyFlag, 5);
    EXPECT_FALSE(moviePlayer.skipAllowed);
}

TEST_F(EventScene, TheMapBannerStaysUntilItIsCleared) {
    WriteSheet("map_place");
    WriteSheet("map_purpose");
    game.WriteFile("/storytext/map99.txt", "The quay");
    game.WriteFile("/storytext/mt_99.txt", "Find the ferryman.");
    WriteText(0, "Look up.");
    // 99 picks the banner's two texts and 0 takes it down. The line spoken after each holds the
    // script while the screen is checked.
    PlayInScene("SetDovricChallenge 99\nTextWindow 0\nSetDovricChallenge 0\nTextWindow 0");
    Await("up.");
    EXPECT_TRUE(game.Shows("The quay") && game.Shows("ferryman"));
    EXPECT_THAT(game.Sprites("/ani/map_place.png"), SizeIs(1));
    Dismiss("up.", "event_banner");
    Await("up.");
    EXPECT_EQ(game.Text(kSubScreen), "");
    EXPECT_THAT(game.Sprites("/ani/map_place.png"), IsEmpty());
    Dismiss("up.");
    game.Finish();
}

TEST_F(EventScene, EveryPlaceAndEveryVillagerIsThere) {
    const char* cast[] = {"tamo", "pia", "hob", "nan", "wren", "keeper", "keeper", "tamo"};
    // The command between the ampersands turns sprite 1, the villager, from calm to happy and
    // isn't shown as text.
    WriteText(0, "&SetAni 1 *happy&What a fine day for it!");
    for (int place = 1; place <= 8; ++place) {
        Play(
            std::string(Format<512>("LoadBG ebg_%i.bgx 3\nLoadSubBG ebg_%i_sub.bgx 3\n"
                                    "AddSprite 54 158 dovric.spr *think\nAddSprite 384 158 %s.spr *calm\n"
                                    "SetSpriteFlip 1 true\nFadeIn\nTextWindowK 0 1\nFadeOut",
                                    place, place, cast[place - 1])));
        Await("it!");
        EXPECT_THAT(game.Sprites(Format("/ani/%s_n.png", cast[place - 1])), SizeIs(1));
        Dismiss("it!", Format("event_place_%i", place));
        game.Finish();
    }
}

}  // namespace
