/*
 * Room scenes are played here as a player would play them: a script lays out a room, DoRoom runs
 * it in the harness, and taps and frames drive it. The checks then read sprites, sounds and
 * systemData, the state that the room, the harness steps and the tests share. A test sets
 * systemData and builds its rooms before it enters, because the room acts on both as it starts.
 * Its end has to be awaited before the mode that follows can be read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "src/core.h"
#include "src/flow/runners.h"
#include "tests/harness/harness.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point2D kBagButton = {650, 50};
constexpr Point2D kMoveButton = {650, 565};
constexpr Point2D kSpot = {230, 430};  // inside "200 400 60 60", which the scripts below use
constexpr Point2D kNothing = {400, 100};
// Where the automatic save of a game played in slot 0 shows up in saveIndex.
constexpr int kAutoSlot = 3;

struct Room : testing::Test {
    // With the flag set a room first waits for a touch, which would swallow the first tap of a
    // test.
    Room() { systemData->roomIntroPending = false; }

    // Must run before Start. Without an entry text an empty entry script is written, so a built
    // room does nothing of its own on arrival.
    void Build(int room, std::string_view param, std::string_view entry = "") {
        game.WriteScript(Format("/script/rooms/room%i_param.gds", room), param);
        game.WriteScript(Format("/script/rooms/room%i_in.gds", room), entry);
    }
    // Does not wait for anything, so it also suits a room that hands over to another mode before
    // it ever fades in.
    void Start(int room) {
        systemData->currentRoom = room;
        systemData->GameMode = Mode::Room;
        game.Start(DoRoom);
    }
    // TakeSounds() empties the list of sounds played so far. Dropping the sounds of the entry here
    // lets a later check see just what the test itself caused.
    void Enter(int room = 2) {
        Start(room);
        game.WaitForFadeIn();
        game.Frames(1);
        game.TakeSounds();
    }
    // Works only while the room takes touches, so a test that ends with it also shows that the
    // room was still running and had not gone to another mode.
    void Leave() {
        game.Tap(kBagButton);
        game.Finish();
        EXPECT_EQ(systemData->GameMode, Mode::MainMenu);
    }
    void EnterMoveMode() {
        game.Tap(kMoveButton);
        game.Frames(1);
        game.TakeSounds();
    }
    // For walks that stay inside the running scene: the room number changes first, and the fade
    // and three more frames follow before the room is used again.
    void WaitForArrival(int room) {
        game.WaitUntil([&] { return systemData->currentRoom == room; });
        game.WaitForFadeIn();
        game.Frames(3);
    }
    // The closing tap lands on kNothing, away from kSpot, so it cannot trigger the spot that
    // opened the popup a second time.
    void ReadPopup(std::string_view text) {
        game.WaitForText(text);
        game.Frames(30);
        game.Screenshot(Format("popup_%s", text));
        game.Tap(kNothing);
        game.Frames(16);
        EXPECT_FALSE(game.Shows(text));
    }
    // Both conditions are set here because a saveSlot of -1 keeps the room from saving.
    void AllowAutoSaves() {
        systemData->saveSlot = 0;
        systemData->Puzzle(kPuzzleBeforeAutoSaves).SetCompleted();
    }
    // Parts run from 0 to 31. Unless they are set, the dog does not appear.
    void CompleteDog() {
        for (int part = 0; part < 32; ++part) systemData->SetDogPart(part);
    }
    // The dog comes about one time in three.
    void EnterWithDog() {
        long seed = 0;
        // The comma drops the result of Random(1), so the roll that is tested is the second call
        // after seeding. The search stops at the first seed whose second roll is at most 30.
        for (srand48(seed); Random(1), Random(100) > 30;) srand48(++seed);
        // The search has used up numbers of the sequence, so the seed is set again. Enter() must
        // follow at once, as any other roll in between would shift the dog's.
        srand48(seed);
        Enter();
    }
    bool Drawn(std::string_view sheet) { return !game.Sprites(Format("/ani/%s.png", sheet)).empty(); }

    Harness game;
};

TEST_F(Room, EverySampleRoomShowsItselfAndItsWaysOut) {
    CompleteDog();
    systemData->AddItem(1);
    systemData->SetMemoFlag(1);
    for (int id = 1; id <= 12; ++id) systemData->Puzzle(id).SetCompleted();
    for (const int room : {1, 2, 3, 4, 5, 6, 87}) {
        Enter(room);
        game.Screenshot(Format("room_%d", room));
        EXPECT_EQ(game.Background(), Format("/bg/room_%d_bg.png", room).view());
        EXPECT_EQ(systemData->slotInfo, room);
        EnterMoveMode();
        game.Screenshot(Format("room_%d_exits", room));
        EXPECT_FALSE(Drawn("option_icon"));
        // Both ways out of the move mode get their turn: odd rooms, 87 among them, use the back
        // key and even ones a touch on nothing.
        room % 2 ? game.Key(KEY_B) : game.Tap(kNothing);
        game.Frames(1);
        Leave();
    }
}

TEST_F(Room, JapaneseMovesTheCountAndTheObjective) {
    struct Case {
        Language language;
        Point2D label, units;
        int objectiveRise;
    };
    // Gives the objective a text of a single glyph, whose height is read below as the last glyph
    // on the upper canvas.
    game.WriteFile(Format("/storytext/mt_%d.txt", systemData->memoPages), "…");
    for (const Case& c :
         {Case{kKorean, {64, 0}, {199 + 34, 12}, 52}, Case{kJapanese, {72, 4}, {186 + 34, 5}, 48}}) {
        // The language is set before the room is entered, so that the room is laid out for it.
        OS_SetLanguage(c.language);
        Enter();
        const Point2D top = {0, GetTopScreen(kSubScreen)};
        const std::vector<Rect> status = game.Sprites("/ani/puzzle_numbers.png");
        ASSERT_EQ(status.size(), 2u);
        // The two sprites may be drawn in either order. In Korean they belong at x 64 and 199 + 34
        // = 233, in Japanese at 72 and 186 + 34 = 220, both measured from the top of the upper
        // screen.
        EXPECT_THAT((std::array{status[0].Origin(), status[1].Origin()}),
                    testing::UnorderedElementsAre(top + c.label, top + c.units));
        EXPECT_EQ(G2D_GetCanvasGlyphs(kSubScreen).back().y, GetUnderScreen(kSubScreen) - c.objectiveRise);
        Leave();
    }
}

TEST_F(Room, TheFirstRoomWaitsForATouchOnce) {
    // Undoes what the fixture's constructor did. One touch must both remove the picture and clear
    // the flag.
    systemData->roomIntroPending = true;
    Enter(1);
    game.Screenshot("room_first_touch");
    EXPECT_TRUE(Drawn("firsttouch"));
    game.Tap(kNothing);
    game.Frames(1);
    EXPECT_FALSE(Drawn("firsttouch"));
    EXPECT_FALSE(systemData->roomIntroPending);
}

TEST_F(Room, TheBackKeyAsksBeforeTheTitle) {
    Enter();
    game.Key(KEY_B);
    game.WaitForText("Return to the title?");
    game.Key(KEY_B);
    // Gives a wrongly accepted question time to change the mode before the check.
    game.Frames(40);
    EXPECT_EQ(systemData->GameMode, Mode::Room);

    game.Key(KEY_B);
    game.WaitForText("Return to the title?");
    game.Frames(2);
    game.Screenshot("room_title_question");
    // Under std::greater the minimum is the sprite with the largest x, so this taps the rightmost
    // button, the one that agrees.
    game.Tap(std::ranges::min(game.Sprites("/ani/common_buttons.png"), std::greater(), &Rect::x).Center());
    game.Finish();
    EXPECT_EQ(systemData->GameMode, Mode::Reset);
    EXPECT_TRUE(systemData->skipLogo);
}

// Event 400 leads through 401 to a puzzle, while 402 and 403 only lead to each other. The search
// has to follow such chains and still stop at a loop; the cue tells what it found.
TEST_F(Room, AnEventTellsWhetherAPuzzleLiesAhead) {
    const auto chainTo = [](int event) { return Format("SetCurrentEvent %d\nSetGameMode Event", event); };
    game.WriteScript("/script/event/e400.gds", chainTo(401));
    game.WriteScript("/script/event/e401.gds", "SetBitFlag 9 true\nSetGameMode Question");
    game.WriteScript("/script/event/e402.gds", chainTo(403));
    game.WriteScript("/script/event/e403.gds", chainTo(402));

    for (const auto& [event, cue] : {std::pair{400, "SE_900"}, {402, "SE_901"}}) {
        // The picture number differs per event: 400 - 397 = 3 and 402 - 397 = 5.
        Build(2, Format("SetMap 2 1 350 290 1\nAddEvent 200 400 84 170 %d %d", event - 397, event));
        // A value other than Story, so the check below proves that the room sets it.
        systemData->eventMode = EventMode::FollowUp;
        Enter();
        game.Tap(kSpot);
        game.Frames(15);
        game.Screenshot(Format("room_event_%d", event));
        EXPECT_TRUE(Drawn("icon_buttons"));
        game.Finish();
        EXPECT_THAT(game.TakeSounds(), ElementsAre(cue));
        EXPECT_EQ(systemData->GameMode, Mode::Event);
        EXPECT_EQ(systemData->currentEvent, event);
        EXPECT_EQ(systemData->eventMode, EventMode::Story);
        EXPECT_FALSE(isQuestionCheck);
        // Script 401 would set this flag when run. Looking ahead for a puzzle must leave no such
        // trace.
        EXPECT_FALSE(systemData->BitFlag(9));
    }
}

// The three things share one rectangle, and the event is added first, yet each tap takes the hint
// coin, then the secret coin, and only then the event.
TEST_F(Room, CoinsComeBeforeEventsAndAreFoundOnce) {
    game.WriteScript("/script/event/e400.gds", "");
    Build(2,
          "AddEvent 200 400 60 60 0 400\nAddSecretCoin 2 200 400 60 60 0\nAddHintCoin 7 200 400 60 60 0\n"
          "OnSecretMedal 410");
    const int coins = systemData->hintCoins;
    Enter();
    game.Tap(kSpot);
    ReadPopup("hint coin");
    EXPECT_EQ(systemData->hintCoins, coins + 1);
    EXPECT_TRUE(systemData->FoundHintCoin(7));

    game.Tap(kSpot);
    ReadPopup("charm");
    // The secret coin ends the room by itself, since OnSecretMedal names event 410 to follow it.
    game.Finish();
    EXPECT_TRUE(systemData->secretCoinCharms.Test(2));
    EXPECT_EQ(systemData->charmPoints, 20);
    EXPECT_EQ(systemData->GameMode, Mode::Event);
    EXPECT_EQ(systemData->currentEvent, 410);

    // Both coins stay found on a new visit, so this tap reaches event 400 and the coin count does
    // not rise again.
    Enter();
    game.Tap(kSpot);
    game.Finish();
    EXPECT_EQ(systemData->currentEvent, 400);
    EXPECT_EQ(systemData->hintCoins, coins + 1);
}

TEST_F(Room, ASpotTellsItsText) {
    Enter(6);
    game.Tap({520, 300});
    ReadPopup("The float rides on the sea");
    Leave();
}

TEST_F(Room, TheSampleTextsFitThePopup) {
    constexpr int kLines = 3;
    // The width at which the lines break. ReplaceString() then returns the number of lines, which
    // is what the limit applies to.
    font.wrapWidth = 353;
    for (const auto& file : std::filesystem::directory_iterator(game.Package() / "data/room/tobj")) {
        const std::string name = file.path().filename();
        FixedText<kTextSize> lines;
        EXPECT_LE(font.ReplaceString(ReadText("/room/tobj/%s", name), lines, FontSize::Question), kLines)
            << name;
    }
}

TEST_F(Room, ExitsSoundAsTheirTypeSays) {
    // Stands for "left alone": exits that set no sound for the next room must keep this number.
    constexpr int kBefore = 13;
    struct Case {
        int picture, type;
        bool moveMode;
        std::vector<std::string> sounds;
        int enterSound;
    };
    const Case cases[] = {
        {0, 0, false, {"SE_050"}, 51}, {0, 1, false, {"SE_054"}, 55},   {0, 2, false, {"SE_058"}, kBefore},
        {0, 4, true, {"SE_050"}, 59},  {0, 255, false, {"SE_050"}, 51}, {0, 255, true, {}, kBefore},
        {1, 255, true, {}, kBefore},
    };
    for (const Case& exit : cases) {
        // The room has one exit, index 0, so the second SetExitSound names an exit that does not
        // exist and must not disturb the first.
        Build(2, Format("AddExit %d 200 400 60 60 3 0 0\nSetExitSound 0 %d\nSetExitSound 5 1", exit.picture,
                        exit.type));
        systemData->roomEnterSound = kBefore;
        // A solved puzzle left over from before. Going through an exit must clear both the number,
        // to -1, and the result.
        systemData->SetCurrentQuestion(5);
        systemData->questionCorrect = true;
        Enter();
        if (exit.moveMode) EnterMoveMode();
        game.Tap(kSpot);
        game.Finish();
        EXPECT_EQ(game.TakeSounds(), exit.sounds) << exit.type;
        EXPECT_EQ(systemData->roomEnterSound, exit.enterSound) << exit.type;
        EXPECT_EQ(systemData->currentRoom, 3);
        EXPECT_EQ(systemData->GameMode, Mode::Room);
        EXPECT_EQ(systemData->currentQuestion, -1);
        EXPECT_FALSE(systemData->questionCorrect);
    }
    // The last case left in the move mode, and that setting outlives the room.
    EXPECT_EQ(systemData->moveMode, 1);
}

// The door covers 4 by 4 pixels from (200, 400), so the tap at (230, 430) misses it by far. It
// counts because the move mode's marker is larger than the door.
TEST_F(Room, ASmallDoorCanBeTakenByItsMarker) {
    Build(2, "AddExit 0 200 400 4 4 3 0 0");
    Enter();
    EnterMoveMode();
    game.Tap(kSpot);
    game.Finish();
    EXPECT_EQ(systemData->currentRoom, 3);
}

TEST_F(Room, AnArrowWalksToTheNextRoomInPlaceAndSaves) {
    Build(2, "SetMap 2 1 300 200 1\nAddExit 2 200 400 0 0 3 390 200\nAddSubSprite 9 9 medal_1.sbj medal");
    Build(3, "SetMap 3 1 390 200 1\nAddExit 2 200 400 0 0 5 0 0\nSetExitSound 0 1");
    AllowAutoSaves();
    Enter();
    game.Tap(kSpot);  // an arrow counts only in the move mode
    EXPECT_TRUE(Drawn("medal_1"));
    EnterMoveMode();
    game.Tap(kSpot);

    const auto iconAt = [&](int x) {
        const auto icons = game.Sprites("/ani/mapicon.png");
        return !icons.empty() && icons[0].Center() == Point2D{x, 200};
    };
    // The icon walks from x 300 to 390 in steps of 9, one every two frames. It is first caught at
    // 309, and ten frames later it stands at 309 + 45 = 354.
    game.WaitUntil([&] { return iconAt(309); });
    game.Frames(2 * 5);
    EXPECT_TRUE(iconAt(309 + 9 * 5));
    // On the same map the upper screen stays lit during the walk, and nothing is saved before the
    // arrival.
    EXPECT_EQ(draw.Brightness(kSubScreen), 0);
    EXPECT_FALSE(systemData->saveIndex.used[kAutoSlot]);

    WaitForArrival(3);
    EXPECT_THAT(game.TakeSounds(), Contains("SE_015"));
    EXPECT_TRUE(game.Shows("The harbour"));
    // The sub sprite belonged to room 2, so a walk in place must clear it although the scene was
    // never restarted.
    EXPECT_FALSE(Drawn("medal_1"));
    EXPECT_EQ(systemData->saveIndex.info[kAutoSlot], 3);

    // Another map waits until the upper screen is dark.
    EnterMoveMode();
    game.Tap(kSpot);
    game.WaitUntil([&] { return game.Background(kSubScreen) == "/bg/map_2.png"; });
    // The new map picture may only replace the old one while nobody can see the change.
    EXPECT_EQ(draw.Brightness(kSubScreen), kBrightnessBlack);
    WaitForArrival(5);
    EXPECT_THAT(game.TakeSounds(), ElementsAre("SE_054", "SE_055"));
    EXPECT_EQ(systemData->moveMode, 0);
    Leave();
}

// The walk reaches room 3, but its entry script asks for an event. The scene therefore ends with
// the room number already changed and without the save that an arrival normally makes.
TEST_F(Room, AWalkEndsWhereTheEntryScriptStartsAnEvent) {
    Build(2, "SetMap 2 1 300 200 1\nAddExit 2 200 400 0 0 3 300 200\nSetExitSound 0 3");
    Build(3, "", "SetCurrentEvent 400\nSetGameMode Event");
    AllowAutoSaves();
    Enter();
    EnterMoveMode();
    game.Tap(kSpot);
    game.Finish();
    EXPECT_EQ(systemData->GameMode, Mode::Event);
    EXPECT_EQ(systemData->currentRoom, 3);
    EXPECT_EQ(systemData->roomEnterSound, kSoundClick);
    EXPECT_FALSE(systemData->saveIndex.used[kAutoSlot]);
}

TEST_F(Room, SavesOnlyAfterAnEventAndOnlyAGameWithASlot) {
    AllowAutoSaves();
    // The case that saves comes last, because the slot stays marked as used afterwards and would
    // spoil the check of a case that must not save.
    for (const auto& [afterEvent, slot] : {std::pair{false, 0}, {true, -1}, {true, 0}}) {
        systemData->roomAutoSavePending = afterEvent;
        systemData->saveSlot = slot;
        Enter();
        EXPECT_EQ(systemData->saveIndex.used[kAutoSlot], afterEvent && slot == 0);
        // The request is used up by the visit even when no save was made.
        EXPECT_FALSE(systemData->roomAutoSavePending);
        Leave();
    }
}

TEST_F(Room, TheKeepersCabinetOpensHerListUnseen) {
    Enter(87);
    game.Tap({360, 300});
    game.Finish();
    // Start() rather than Enter(), because this room passes on to the next mode without fading in,
    // and waiting for a fade would never end.
    Start(systemData->currentRoom);
    game.Finish();
    EXPECT_EQ(systemData->GameMode, Mode::KeeperMode);
    EXPECT_EQ(draw.Brightness(kMainScreen), kBrightnessBlack);
}

TEST_F(Room, TheBareRoomHasNoButtonsAndNoSigns) {
    // Lets the harness accept that this room has no background picture.
    game.MayLack("room_119_bg");
    Build(119, "AddExit 0 0 0 9 9 1 0 0\nAddEvent 200 400 60 60 0 999");
    Enter(119);
    EXPECT_FALSE(Drawn("option_icon") || Drawn("movemode"));
    game.Tap(kSpot);
    game.Finish();
    EXPECT_THAT(game.TakeSounds(), IsEmpty());
    // Event 999 lies under the tap but must not be started, so the number stays 0.
    EXPECT_EQ(systemData->currentEvent, 0);
}

// Positions and sizes of 2147483647 make x + width exceed an int, and the numbers -5 and
// 2147483647 fit no table. Twenty rounds also fill the tables, so the event added last finds no
// place and the tap on it does nothing, which Leave() confirms by reaching the main menu.
TEST_F(Room, FullTablesAndWildNumbersAreHarmless) {
    CompleteDog();
    Build(2,
          "loop 20\n"
          "for command in AddHintCoin AddSecretCoin: $command -5 2147483647 2147483647 2147483647 9 0\n"
          "AddEvent 2147483647 1 2147483647 1 0 5\nAddTextObj 1 2147483647 1 2147483647 1 5 0\n"
          "AddExit 0 2147483647 1 2147483647 1 1 1 1\nAddDogCoin 9 2147483647 0 false 0 2147483647\nend\n"
          "AddEvent 200 400 60 60 0 400");
    Enter();
    game.Tap(kSpot);
    Leave();
}

TEST_F(Room, TheDogHoldsTheRoomFromHisBarkUntilHeHasGone) {
    CompleteDog();
    Build(2, "SetMap 2 1 350 290 1\nAddDogCoin 7 260 400 false 0 1");
    EnterWithDog();
    EXPECT_FALSE(Drawn("movemode"));
    // He barks at frame 140 of the room, and the wait allows no more than that.
    game.WaitUntil([] { return systemData->dogCount == 1; }, 140);
    EXPECT_EQ(systemData->roomFrameCount, 140u);
    EXPECT_THAT(game.TakeSounds(), ElementsAre("SE_024"));

    game.Frames(40 + 8);
    game.Screenshot("room_dog");
    EXPECT_EQ(game.Sprites("/ani/cydog.png").at(0).Origin(), (Point2D{260, 400}));
    // While the dog is there the bag button is dead. The mode is still Room long after this tap,
    // and the same button works once he has gone.
    game.Tap(kBagButton);
    game.Frames(60 + 31);
    EXPECT_FALSE(Drawn("cydog"));
    EXPECT_EQ(systemData->GameMode, Mode::Room);
    Leave();
}

TEST_F(Room, TheDogStaysAwayUnfinishedOrOnceHisCoinIsFound) {
    Build(2, "AddHintCoin 7 200 400 60 60 0\nAddDogCoin 7 260 400 false 0 1");
    EnterWithDog();
    // Well past frame 140, when he would have barked.
    game.Frames(200);
    Leave();

    CompleteDog();
    EnterWithDog();
    // Hint coin 7 is also the dog's coin. It is picked up before he is due, so he has nothing left
    // to bring.
    game.Tap(kSpot);
    ReadPopup("hint coin");
    game.Frames(200);
    EXPECT_EQ(systemData->dogCount, 0);
}

}  // namespace
