/*
 * Plays the puzzle index, the weekly list, the challenge menu and the keeper's missed puzzles
 * through the real MainLoop, and checks which card, text and game mode result. Tests prepare
 * systemData and script files, enter a mode, touch fixed points on the screen, then leave and read
 * where the game would go next. Index adds completed puzzles to the shared fixture, and ListCaches
 * adds fonts, titles and buttons to compare frames drawn with and without caching. The index and
 * the weekly list remember their place between visits, so a test can leave and come back within
 * one run.
 */
#include <iomanip>
#include <sstream>

#include "platform/display/char_canvas.h"
#include "src/core.h"
#include "src/extras/index/jiten.h"
#include "src/extras/index/wifi_jiten.h"
#include "src/flow/main_loop.h"
#include "src/graphics/sprite_replay.h"
#include "src/state/puzzle_numbers.h"
#include "src/text/text_layout_cache.h"
#include "tests/harness/test_font.h"
#include "tests/solutions/puzzle_play.h"
#include "tools/formats/sheet_file.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// The play button stands at the same place in the index and in the weekly list; the two tabs
// belong to the index.
constexpr Point2D kPlay = {380, 530};
constexpr Point2D kAllTab = {140, 105};
constexpr Point2D kFavouritesTab = {240, 105};

struct PuzzleLists : testing::Test {
    PuzzleLists() { video.SetViewSize(); }

    // Starts the main loop in the given mode. An earlier run has to be over by then, through Leave
    // or Finish. The frames after the fade give the list time to rest, so that its card is
    // complete when a test looks at it.
    void Enter(Mode mode) {
        systemData->GameMode = mode;
        game.Start(MainLoop);
        game.WaitForFadeIn();
        game.Frames(10);
    }

    // Long enough for a list to count as resting under the pen, and then for it to scroll.
    void Touch(Point2D at) {
        game.Press(at);
        game.Frames(5);
        game.Release();
        game.Frames(50);
    }

    // The B key leaves the menu, and Finish waits for the loop to end. Only then does GameMode
    // name the mode that follows.
    void Leave() {
        game.Key(KEY_B);
        game.Finish();
    }

    // A game in the first slot, whose bonus modes save by themselves.
    void SaveGame() {
        game.Run([] { systemData->DoSave(0, false); });
        systemData->saveIndex.SetCSlot(0);
    }

    void ReloadGame() {
        game.Run([] {
            // Init comes before the load, so that what a test then finds has come from the slot
            // and is not left over in memory.
            systemData->Init();
            EXPECT_TRUE(systemData->DoLoad(0));
        });
    }

    Harness game;
};

// The numbers 121 to 129: three each of "Radio Check", "Marker Posts" and "The Crab's Climb".
struct Index : PuzzleLists {
    Index() {
        for (int number = 121; number <= 129; ++number) {
            // PuzzleOrder turns a number in the list into a puzzle's id, and the tests use both.
            // 121 is puzzle 122, 122 is 58, 123 is 121, 124 is 133 and 128 is 91.
            systemData->Puzzle(PuzzleOrder(number)).SetCompleted();
        }
    }

    // The band lies at height 310 and rows are 50 high, so two rows below it is 410. Rows above it
    // take negative numbers.
    void TouchRow(int fromBand) { Touch({400, 310 + 50 * fromBand}); }
    void TouchStar(int fromBand) { Touch({130, 310 + 50 * fromBand}); }
    // The card is known by the picture behind it on the sub screen, whose name has the puzzle's id
    // and not its number in the list.
    bool CardShows(int puzzle) {
        return game.Background(kSubScreen, kBG2) == Format("/bg/jiten_q%i.png", puzzle).view();
    }
};

TEST_F(Index, ReopensOnTheReplayedPuzzleUntilItIsReset) {
    systemData->Puzzle(121).BuyHint(0);
    systemData->Puzzle(121).BuyHint(2);
    systemData->Puzzle(121).AddWrongAnswer();
    systemData->SetQFav(58, true);
    // This bit marks puzzle 121 as a missed one, and its card is then expected to show the text of
    // map87 as its place.
    systemData->SetBitFlag(kFlagMissedPuzzles + 121);
    game.WriteFile("/storytext/map87.txt", "With the keeper");
    // Found but not solved, the opening puzzle heads the list. That puts puzzle 121, number 123,
    // three rows below the band instead of two.
    systemData->Puzzle(kPuzzleOpening).SetFound();
    Enter(Mode::Jiten);
    game.Screenshot("index_unsolved");
    Touch(kPlay);
    game.Key(KEY_A);
    // An assertion that stops the test, since the touches that follow need the index still open.
    ASSERT_EQ(systemData->GameMode, Mode::Jiten) << "an unsolved puzzle cannot be replayed";

    TouchRow(3);
    game.Screenshot("index");
    EXPECT_TRUE(CardShows(121));
    EXPECT_TRUE(game.Shows("With the keeper"));
    // One mark for each of the two hints bought above.
    EXPECT_EQ(game.Sprites("/ani/jiten_hintbox.png").size(), 2u);
    game.Tap(kPlay);
    game.Finish();
    EXPECT_EQ(systemData->GameMode, Mode::JitenQuestion);
    EXPECT_EQ(systemData->nextGameMode, Mode::Jiten);
    EXPECT_EQ(systemData->currentQuestion, 121);

    // The replay is skipped and the index entered directly, which shows that the index itself
    // remembers the entry.
    Enter(Mode::Jiten);
    EXPECT_TRUE(CardShows(121));
    Leave();
    EXPECT_EQ(systemData->GameMode, Mode::MainMenu);

    // With its memory cleared, the index opens on the first entry again, here the opening puzzle.
    ResetJiten();
    Enter(Mode::Jiten);
    EXPECT_TRUE(CardShows(kPuzzleOpening));
    Leave();
}

TEST_F(Index, AReplayComesBackToItsTabAndRowAndEarnsNothing) {
    constexpr int kReplayed = 137;
    // Favourites are listed by number, not in the order they were starred. Puzzle 58 is number 122
    // and 91 is 128; puzzle 137 lies between them, one row below the first.
    for (const int puzzle : {58, kReplayed, 91}) systemData->SetQFav(puzzle, true);
    Enter(Mode::Jiten);
    Touch(kFavouritesTab);
    TouchRow(1);
    // The text of the visible rows is kept, to show later that both the tab and the scroll
    // position came back.
    const std::string rows = game.Text();
    game.Tap(kPlay);
    game.Finish();

    // GameMode is already JitenQuestion here. Enter would overwrite it, so the loop is started
    // directly, and this one run goes through the replay and back into the index.
    game.Start(MainLoop);
    PassIntroduction(game);
    PassQuestion(game);
    SampleSolutions().at(kReplayed)(game);
    PassCorrectResult(game);
    game.WaitUntil([&] { return game.Background() == "/bg/jiten_bg.png"; });
    game.WaitForFadeIn();
    game.Screenshot("index_after_replay");
    EXPECT_TRUE(CardShows(kReplayed));
    EXPECT_EQ(game.Text(), rows);
    EXPECT_EQ(systemData->carotTotal, 0);
    Leave();
    EXPECT_EQ(systemData->GameMode, Mode::MainMenu);
}

TEST_F(Index, TheCardsDetailsWaitForTheListToRest) {
    const int first = PuzzleOrder(121);
    const int favourite = PuzzleOrder(125);
    const auto hintMarks = [&] { return game.Sprites("/ani/jiten_hintbox.png").size(); };
    // The first entry has one hint and the favourite none, so the count of marks tells whose
    // details are on the card.
    systemData->Puzzle(first).BuyHint(0);
    systemData->SetQFav(favourite, true);
    Enter(Mode::Jiten);
    EXPECT_EQ(hintMarks(), 1u);
    // A bare tap instead of Touch, whose fifty frames of waiting would pass over the moment when
    // picture and details differ.
    game.Tap(kFavouritesTab);
    game.Frames(1);
    EXPECT_TRUE(CardShows(favourite));
    EXPECT_EQ(hintMarks(), 1u) << "still the medal, hints and carots of the last puzzle at rest";
    game.Frames(10);
    EXPECT_EQ(hintMarks(), 0u);
    Leave();
}

TEST_F(Index, AfterAReplayFromTheFavouritesTheAllTabFirstShowsItsFirstEntry) {
    const int favourite = PuzzleOrder(125);
    systemData->SetQFav(favourite, true);
    Enter(Mode::Jiten);
    // Two rows below the first entry is number 123, the row on which the tab of all puzzles is
    // left.
    TouchRow(2);
    game.Tap(kPlay);
    game.Finish();
    Enter(Mode::Jiten);
    Touch(kFavouritesTab);
    game.Tap(kPlay);
    game.Finish();
    ASSERT_EQ(systemData->currentQuestion, favourite);

    // The index reopens on the favourites, where the last replay began. The other tab has a row to
    // return to but has not been drawn in this visit.
    Enter(Mode::Jiten);
    game.Tap(kAllTab);
    game.Frames(1);
    EXPECT_TRUE(CardShows(PuzzleOrder(121)));
    game.Frames(10);
    EXPECT_TRUE(CardShows(PuzzleOrder(123))) << "the entry on the row it was left on";
    Leave();
}

TEST_F(Index, JapaneseDropsTheRowsRubyAndMovesTheHintMarks) {
    // The bracket holds a base text and its ruby, divided by a slash. Looking for \"ebb\" thus
    // finds the ruby alone.
    game.WriteScript("/script/puzzletitle/qtitle.gds", "SetPuzzleTitle 122 \"[Tide/ebb] table\"");
    systemData->Puzzle(122).BuyHint(0);
    for (const auto& [language, hintX] : {std::pair(kFrench, 369), {kJapanese, 351}}) {
        OS_SetLanguage(language);
        Enter(Mode::Jiten);
        game.Screenshot(Format("index_%d", language));
        // Puzzle 122 is number 121, the entry in the band on opening, so its single hint puts one
        // mark on the card, 18 pixels further left in Japanese.
        EXPECT_EQ(game.Sprites("/ani/jiten_hintbox.png").at(0).x, hintX);
        if (language == kJapanese) {
            EXPECT_THAT(game.Text(), Not(HasSubstr("ebb")));
        }
        Leave();
    }
}

TEST_F(Index, FavouritesKeepTheirPlaceUntilItsStarIsTakenOff) {
    Enter(Mode::Jiten);
    Touch(kFavouritesTab);
    game.Screenshot("index_no_favourites");
    EXPECT_EQ(game.Text(), "");
    game.Key(KEY_A);
    // With no favourites there is nothing to play, so the key must leave the index open.
    ASSERT_EQ(systemData->GameMode, Mode::Jiten);

    Touch(kAllTab);
    // The stars go to numbers 122, 123 and 124, which are puzzles 58, 121 and 133. Touching a star
    // does not move the list, so the rows can be counted from the same band each time.
    for (const int row : {1, 2, 3}) TouchStar(row);
    Touch(kFavouritesTab);
    EXPECT_TRUE(CardShows(58));
    TouchRow(2);
    game.Screenshot("index_favourites");
    Touch(kAllTab);
    // Each tab keeps its own place: this one is still at its first entry after the other was
    // scrolled to its third.
    EXPECT_TRUE(CardShows(122));
    Touch(kFavouritesTab);
    EXPECT_TRUE(CardShows(133));

    Touch(kAllTab);
    // Three rows below the band is number 124, puzzle 133, the favourite that the other tab was
    // left on. With its star gone, that tab falls back to its first entry.
    TouchStar(3);
    Touch(kFavouritesTab);
    EXPECT_TRUE(CardShows(58));

    TouchRow(1);
    game.Key(KEY_A);
    game.Finish();
    Enter(Mode::Jiten);
    EXPECT_TRUE(CardShows(121));
    // Number 124 is a \"Marker Posts\" and would be visible among all puzzles. Its absence shows
    // that the index reopened on the favourites.
    EXPECT_THAT(game.Text(), Not(HasSubstr("Marker")));
    Leave();
}

TEST_F(Index, AStarSetInTheBonusMenuIsSavedOnLeaving) {
    SaveGame();
    Enter(Mode::BigJiten);
    // The entry in the band is number 121, which is puzzle 122.
    TouchStar(0);
    Leave();
    EXPECT_EQ(systemData->GameMode, Mode::SecretMenu);

    ReloadGame();
    EXPECT_TRUE(systemData->QFav(122));
    // The saved mode is the room, not the bonus menu from which the star was saved.
    EXPECT_EQ(systemData->GameMode, Mode::Room);
}

TEST_F(Index, SurvivesWildScriptsAndSaves) {
    // Puzzle numbers beyond both ends of the range, and the largest int in the next script, must
    // not upset the index while it reads them.
    game.WriteScript("/script/pcarot/pscript.gds", "SetQuestionCarot 256 1 2 3\nSetQuestionCarot -1 1 2 3");
    game.WriteScript("/script/qinfo/qscript.gds", "SetQuestionInfo 2147483647 a b");
    game.RemoveFile("/bg/jiten_q122.png");
    // The missing picture is announced to the harness beforehand, as the index is going to ask for
    // it and then fall back to jiten_q00.
    game.MayLack("jiten_q");
    // Every bit set makes every puzzle a favourite. A star is enough to be listed, so that tab
    // reaches the last numbered puzzle although only 121 to 129 are completed.
    systemData->qFav.bytes.fill(0xFF);
    Enter(Mode::Jiten);
    EXPECT_EQ(game.Background(kSubScreen, kBG2), "/bg/jiten_q00.png");

    Touch(kFavouritesTab);
    // The thumb is dragged from top to bottom, which brings the last entry into the band.
    game.Drag({650, 140}, {650, 560});
    game.Frames(10);
    EXPECT_TRUE(CardShows(PuzzleOrder(kNumberedPuzzles)));
    Leave();
}

// What the game layer holds after a frame: the queued items and the placed characters of both screens.
std::string DrawList() {
    const Layer layer = GX_GetLayer();
    // The lists are read from the current layer, so the game's layer is chosen here. The former
    // one is put back at the end, or the next frame would draw elsewhere.
    GX_SetLayer(LAYER_GAME);
    std::ostringstream out;
    // Nine significant digits tell any two different floats apart; with the default six, small
    // shifts could go unnoticed.
    out << std::setprecision(9);
    const auto rgba = [&](Rgba color) {
        // The plus turns each channel into an int; a byte would otherwise be written as a
        // character.
        out << +color.r << ',' << +color.g << ',' << +color.b << ',' << +color.a;
    };
    const auto rect = [&](RectF area) {
        out << area.x << ',' << area.y << ',' << area.w << ',' << area.h << ' ';
    };
    for (const Screen screen : {kMainScreen, kSubScreen}) {
        for (int priority = 0; priority < kPriorityCount; ++priority) {
            for (const PRIMITIVE& item : G2_GetDrawList(screen, priority)) {
                out << screen << priority << ' ';
                if (const auto* sprite = std::get_if<SpritePrimitive>(&item)) {
                    out << "sprite " << sprite->texture << ' ' << sprite->source.x << ',' << sprite->source.y
                        << ',' << sprite->source.w << ',' << sprite->source.h << ' ' << sprite->rotation
                        << ' ' << sprite->clipToWindow << ' ';
                    rect(sprite->area);
                    rgba(sprite->color);
                } else if (const auto* box = std::get_if<BoxPrimitive>(&item)) {
                    out << "box ";
                    rect(box->area);
                    rgba(box->color);
                } else {
                    out << "triangle ";
                    // Whatever is neither sprite nor box is taken for a triangle; std::get throws
                    // if the variant holds something else.
                    for (const PointF corner : std::get<TrianglePrimitive>(item).corners) {
                        out << corner.x << ',' << corner.y << ' ';
                    }
                    rgba(std::get<TrianglePrimitive>(item).color);
                }
                out << '\n';
            }
        }
        for (const CanvasGlyph& glyph : G2D_GetCanvasGlyphs(screen)) {
            out << screen << " glyph " << glyph.text.view() << ' ' << glyph.x << ',' << glyph.y << ' '
                << glyph.adjustX << ' ' << glyph.color << ' ' << glyph.size << ' ' << glyph.width << '\n';
        }
    }
    GX_SetLayer(layer);
    return out.str();
}

// The buttons of the lists, each a still cell of its own, but for a favourite's star, which twinkles: two
// frames of one tick each.
SheetFile ListButtonsWithATwinklingStar() {
    constexpr Point2D kButton = {72, 52};
    constexpr Point2D kStar = {30, 30};
    constexpr Point2D kLitStar = {32, 32};
    constexpr uint16_t kCellSpacing = 8;  // in u, so that each cell is told apart by it

    SheetFile sheet;
    // An empty cell takes index 0, so the first button has index 1 and u = 8.
    sheet.cells.push_back({});
    const auto cell = [&](Point2D size) {
        // The size is read before the cell is added, so it equals the new cell's index. The last
        // of the eleven gets u = 11 * 8 = 88.
        sheet.cells.push_back({static_cast<uint16_t>(sheet.cells.size() * kCellSpacing), 0,
                               static_cast<uint16_t>(size.x), static_cast<uint16_t>(size.y)});
        return static_cast<int32_t>(sheet.cells.size() - 1);
    };
    for (const std::string_view name : {"up", "down", "pazzle", "close"}) {
        for (const std::string_view state : {"_off", "_on"}) {
            sheet.animations.push_back({std::string(name) + std::string(state),
                                        {{.cell = cell(kButton), .duration = SheetFile::kHold}}});
        }
    }
    sheet.animations.push_back({"fav_off", {{.cell = cell(kStar), .duration = SheetFile::kHold}}});
    // The two frames look alike but come from different cells, so a replay that held on to the
    // first frame would show the wrong u.
    sheet.animations.push_back(
        {"fav_on",
         {{.cell = cell(kLitStar), .duration = 0, .next = 1}, {.cell = cell(kLitStar), .duration = 0}}});
    return sheet;
}

// The index and the weekly list keep what their rows lay out and queue; with that kept or not, each frame
// must come out the same.
struct ListCaches : Index {
    // Full-width quotes, which stand differently in Japanese.
    const std::vector<uint8_t> kFont =
        TestFont({{u'?', 12}, {u'a', 14}, {u'P', 18}, {u'\u201C', 30}, {u'\u201D', 30}});
    // The same characters, of other widths.
    const std::vector<uint8_t> kOtherFont =
        TestFont({{u'?', 16}, {u'a', 11}, {u'P', 21}, {u'\u201C', 26}, {u'\u201D', 28}});

    ListCaches() {
        // Of few characters, so that their bytes reach the limit before their characters do: a title at the
        // longest that is kept, and one that begins alike and goes a byte further.
        constexpr size_t kLongestKept = 127;  // bytes
        // Three characters but seven bytes in UTF-8, as each quote takes three.
        constexpr std::string_view kQuoted = "“”a";
        std::string atTheLongestKept;
        while (atTheLongestKept.size() + kQuoted.size() <= kLongestKept) atTheLongestKept += kQuoted;
        // Eighteen repeats make 126 bytes, and one P fills up to 127. That is 55 characters; the
        // longer title has 128 bytes and 56 characters.
        atTheLongestKept.resize(kLongestKept, 'P');
        const std::string pastTheLongestKept = atTheLongestKept + "a";

        std::string titles;
        for (int puzzle = 1; puzzle < 255; ++puzzle)
            titles += Format("SetPuzzleTitle %i \"Puzzle %i\"\n", puzzle, puzzle).view();
        // Numbers 124 and 125 share a title, which lets two rows ask for the same text. The others
        // try ruby, quotes, an empty title and lengths around the limit.
        const std::pair<int, std::string_view> odd[] = {
            {122, "[Tide/ebb] table"},
            {123, "\xE2\x80\x9CRadio\xE2\x80\x9D Check"},
            {124, "Radio Check"},
            {125, "Radio Check"},
            {126, ""},
            {127, "Two@llines"},
            {128,
             "A title far too long to be kept, as long as any that a translation could come to, and longer "
             "still than that, by far"},
            {129,
             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
            {130, atTheLongestKept},
            {131, pastTheLongestKept},
        };
        // These follow the plain titles in the script, so each of these puzzles is set twice, with
        // the odd title last.
        for (const auto& [number, title] : odd) {
            titles +=
                "SetPuzzleTitle " + std::to_string(PuzzleOrder(number)) + " \"" + std::string(title) + "\"\n";
        }
        titles += "SetPuzzleTitle 163 \"\xE2\x80\x9CWeekly\xE2\x80\x9D\"\n";  // on the weekly list
        game.WriteScript("/script/puzzletitle/qtitle.gds", titles);
        game.WriteFile("/ani/jiten_btn.spr", EncodeSheet(ListButtonsWithATwinklingStar()));
        UseFont(kFont);
        // Numbers 130 and 131 have the titles at and just past the limit. They lie outside the
        // completed range and would not be listed unless found.
        for (const int number : {130, 131, 140}) systemData->Puzzle(PuzzleOrder(number)).SetFound();
        // Gives one row a twinkling star from the start, so that its rows cannot be replayed
        // unchanged from frame to frame.
        systemData->SetQFav(PuzzleOrder(123), true);
    }

    // Replaces the font file and loads it at once. Play also does this while the index is open,
    // when text laid out with the old widths must not be used again.
    void UseFont(const std::vector<uint8_t>& file) {
        game.WriteFile("/font/font.dat", file);
        G2D_LoadFont();
    }

    // Scrolls, flicks, taps rows and stars, switches tabs, languages and fonts, and answers every frame's
    // list.
    std::vector<std::string> Play(bool keep) {
        TextLayoutCache::Enable(keep);
        EnableSpriteReplay(keep);
        // The run below touches a star and changes the language and font. They are noted here and
        // put back, so that the second run starts from the same state as the first.
        const auto favourites = systemData->qFav;
        const int language = OS_GetLanguage();
        // Both lists forget their place, or the second run would open where the first one ended
        // and no frame would match.
        ResetJiten();
        ResetWifiJiten();

        std::vector<std::string> frames;
        // Takes the draw list after every single frame, so that a difference lasting only one
        // frame is seen too.
        const auto record = [&](int count) {
            for (int frame = 0; frame < count; ++frame) {
                game.Frames(1);
                frames.push_back(DrawList());
            }
        };
        // The same steps as Touch, but with the frames while pressed and after the release
        // recorded.
        const auto touch = [&](Point2D at) {
            game.Press(at);
            record(5);
            game.Release();
            record(50);
        };

        Enter(Mode::Jiten);
        record(1);
        OS_SetLanguage(kJapanese);  // even with the same font
        record(2);
        OS_SetLanguage(language);
        record(2);
        // Holding the key for 45 frames scrolls over several rows, at ten frames to a row, so rows
        // enter and leave the view while their text is kept.
        game.HoldKeys(KEY_DOWN);
        record(45);
        game.HoldKeys(0);
        record(5);
        game.Drag({400, 450}, {400, 250}, 3);
        record(60);
        touch({130, 310});  // a star
        touch({400, 410});  // a row below the band
        touch(kFavouritesTab);
        touch(kAllTab);
        UseFont(kOtherFont);  // in the same language
        record(5);
        OS_SetLanguage(kJapanese);
        // The font is loaded again after the change of language, while the index goes on drawing;
        // the scrolling that follows brings in rows under the new setting.
        G2D_LoadFont();
        game.HoldKeys(KEY_UP);
        record(25);
        game.HoldKeys(0);
        record(5);
        OS_SetLanguage(language);
        G2D_LoadFont();
        record(5);
        Leave();

        Enter(Mode::WifiJiten);
        // The quoted title of puzzle 163 is on this list, and its quotes stand differently in
        // Japanese, so a layout kept from the other language would show.
        OS_SetLanguage(kJapanese);
        record(2);
        OS_SetLanguage(language);
        game.HoldKeys(KEY_DOWN);
        record(25);
        game.HoldKeys(0);
        record(20);
        Leave();

        systemData->qFav = favourites;
        UseFont(kFont);
        // Both switches outlast this run, so they are turned on again for whatever is played next.
        TextLayoutCache::Enable(true);
        EnableSpriteReplay(true);
        return frames;
    }
};

TEST_F(ListCaches, KeepEveryFrameAsDrawingAnewWould) {
    ASSERT_NE(G2D_FontGeneration(), 0u) << "without a font, no text is kept";
    const std::vector<std::string> kept = Play(true);
    const std::vector<std::string> anew = Play(false);
    // Stops here if the counts differ, since the loop uses one index for both lists.
    ASSERT_EQ(kept.size(), anew.size());
    for (size_t frame = 0; frame < kept.size(); ++frame) {
        // Stops at the first frame that differs, as the later ones would probably only repeat it
        // at length.
        ASSERT_EQ(kept[frame], anew[frame]) << "frame " << frame;
    }
    // Frame 50 is the first after the down key is let go, with 1 + 2 + 2 + 45 before it. A glyph
    // that begins with a bracket comes from the ruby title, so the frames compared do hold the
    // rows' text.
    EXPECT_THAT(kept[50], HasSubstr("glyph ["));
}

TEST_F(PuzzleLists, AnEmptyIndexOffersNothing) {
    // Puzzles 0 and 162 are completed, yet neither belongs in the index: 162 is the first of the
    // weekly list.
    systemData->Puzzle(0).SetCompleted();
    systemData->Puzzle(162).SetCompleted();
    Enter(Mode::Jiten);
    game.Screenshot("index_empty");
    game.Key(KEY_A);
    EXPECT_EQ(game.Text(), "");
    Leave();
    EXPECT_EQ(systemData->GameMode, Mode::MainMenu);
}

TEST_F(PuzzleLists, AnyWeeklyPuzzleCanBePlayedAndTheListKeepsItsRow) {
    systemData->Puzzle(162).SetCompleted();
    Enter(Mode::WifiJiten);
    EXPECT_EQ(systemData->weeklyPuzzleNumber, 1);
    // Two rows below the band is the third weekly puzzle, 162 + 2 = 164. It had not been found
    // before, and playing it marks it as found.
    Touch({400, 410});
    game.Tap(kPlay);
    game.Finish();
    EXPECT_EQ(systemData->GameMode, Mode::WifiPuzzle);
    EXPECT_EQ(systemData->nextGameMode, Mode::WifiJiten);
    EXPECT_EQ(systemData->currentQuestion, 164);
    EXPECT_TRUE(systemData->Puzzle(164).Found());

    Enter(Mode::WifiJiten);
    game.Screenshot("weekly");
    EXPECT_EQ(systemData->weeklyPuzzleNumber, 3);
    Leave();
    EXPECT_EQ(systemData->GameMode, Mode::SecretMenu);

    // The number is taken only when another puzzle comes into the band.
    auto& entries = systemData->weeklyList.entries;
    // Entries two and three now hold the same puzzle. Going up from the third, the number stays 3
    // on the second entry and changes to 1 only on the first.
    entries[1].puzzle = entries[2].puzzle;
    Enter(Mode::WifiJiten);
    EXPECT_EQ(systemData->weeklyPuzzleNumber, 3);
    for (const int number : {3, 1}) {
        game.Key(KEY_UP);
        game.Frames(15);
        EXPECT_EQ(systemData->weeklyPuzzleNumber, number);
    }
    Leave();

    // An emptied list must still open, ignore the A key and close in the usual way.
    systemData->weeklyList = {};
    Enter(Mode::WifiJiten);
    game.Key(KEY_A);
    Leave();
    EXPECT_EQ(systemData->GameMode, Mode::SecretMenu);
}

TEST_F(PuzzleLists, EachChallengeCategoryOpensWithItsFlag) {
    // The entries stand in the order of the category pictures, not of the flags: the fourth opens
    // with 512 and the fifth with 511.
    const std::pair<Point2D, int> categories[] = {
        {{180, 150}, 507}, {{380, 150}, 508}, {{580, 150}, 509}, {{280, 350}, 512}, {{480, 350}, 511},
    };
    Enter(Mode::ChallengeMode);
    int number = 0;
    for (const auto& [at, flag] : categories) {
        // The first touch comes before the flag is set and must leave the menu as it is; the
        // second, with the flag, opens the category.
        Touch(at);
        EXPECT_EQ(game.Background(), "/bg/challenge_bg.png");
        systemData->SetBitFlag(flag);
        Touch(at);
        EXPECT_EQ(game.Background(), Format("/bg/challenge_%i.png", ++number).view());
        // Goes back from the category to the menu, where the next one can be touched.
        Touch({600, 530});
    }
    game.Screenshot("challenges");
    Leave();
    EXPECT_EQ(systemData->GameMode, Mode::SecretMenu);
}

TEST_F(PuzzleLists, TheLastChallengesOpenAt132Solved) {
    for (const int solved : {131, 132}) {
        // The second pass solves the first 131 again and adds one more, which is what tips the
        // count.
        for (int id = 1; id <= solved; ++id) systemData->Puzzle(id).SetSolved();
        Enter(Mode::ChallengeMode);
        // Nothing in the test sets this flag; entering the menu does, once the count is reached.
        EXPECT_EQ(systemData->BitFlag(511), solved == 132);
        Leave();
    }
}

TEST_F(PuzzleLists, AChallengeIsPlayedThroughItsEventAndSavedOnLeaving) {
    SaveGame();
    // Flag 509 opens the third category, at {580, 150}. Number 128 is listed there, which is
    // puzzle 91.
    systemData->SetBitFlag(509);
    Enter(Mode::ChallengeMode);
    Touch({580, 150});
    EXPECT_TRUE(game.Shows("128"));
    game.Tap({400, 230});
    game.Finish();
    EXPECT_EQ(systemData->GameMode, Mode::Event);
    EXPECT_EQ(systemData->currentEvent, 357);

    // Plays the event that leads in, up to the point where the question is next.
    game.Run(MainLoop);
    EXPECT_EQ(systemData->GameMode, Mode::Question);
    EXPECT_EQ(systemData->currentQuestion, 91);
    // The question itself is not played; marking it completed stands for the answer.
    systemData->Puzzle(91).SetCompleted();

    Enter(systemData->nextGameMode);
    // The way back leads into the open category, not to the menu of categories, and the one icon
    // belongs to the puzzle just completed.
    EXPECT_EQ(game.Background(), "/bg/challenge_3.png");
    EXPECT_EQ(game.Sprites("/ani/challenge_icon.png").size(), 1u);
    game.Press({400, 160});
    game.Screenshot("challenge_category");
    // The pen slides off the row before it is lifted, which must not start the challenge.
    game.Move({400, 450});
    game.Frames(10);
    game.Release();
    Touch({600, 530});
    Leave();
    EXPECT_EQ(systemData->challengeSelection, -1);

    // Only leaving the menu has saved since the puzzle was completed, so finding it solved in the
    // slot proves that save.
    ReloadGame();
    EXPECT_TRUE(systemData->Puzzle(91).Solved());
}

TEST_F(PuzzleLists, MissedPuzzlesArePagedAndAskedAbout) {
    for (int number = 121; number <= 128; ++number) {
        systemData->SetBitFlag(kFlagMissedPuzzles + PuzzleOrder(number));
    }
    // Puzzle 58 is number 122, so solving it takes one of the eight off the shelf. Of the seven
    // left, six fill the first page and 128 stands alone on the second.
    systemData->Puzzle(58).SetSolved();
    Enter(Mode::KeeperMode);
    game.Screenshot("missed");
    EXPECT_FALSE(game.Shows("122"));
    EXPECT_TRUE(game.Shows("127"));

    // Going back from the first page leads round to the last, where only the top row is filled.
    Touch({200, 520});  // back from the first page
    Touch({400, 195});  // an empty row
    EXPECT_TRUE(game.Shows("128"));
    Touch({400, 140});
    game.Screenshot("missed_question");
    EXPECT_TRUE(game.Shows("Will you try it now?"));
    game.Key(KEY_B);
    game.Frames(2);
    // The key closes the question alone; the shelf remains and its row can be tapped again.
    EXPECT_FALSE(game.Shows("Will you"));
    game.Tap({400, 140});
    game.Key(KEY_B);  // in the question's first frame
    EXPECT_FALSE(game.Shows("Will you"));

    Touch({400, 140});
    // Says yes. The puzzle is then reached by way of event 300, with puzzle 91, number 128,
    // already chosen.
    game.Tap({500, 320});
    game.Finish();
    EXPECT_EQ(systemData->GameMode, Mode::Event);
    EXPECT_EQ(systemData->nextGameMode, Mode::Event);
    EXPECT_EQ(systemData->currentEvent, 300);
    EXPECT_EQ(systemData->currentQuestion, 91);
}

TEST_F(PuzzleLists, JapaneseRowsHaveThreeFullWidthDigits) {
    // A format of two bare strings replaces the usual text, so the check does not hang on its
    // wording. Number 1 is then expected as ００１, padded with full-width zeros.
    game.WriteFile("/stext/sys_400.txt", "%s %s");
    systemData->SetBitFlag(kFlagMissedPuzzles + kPuzzleOpening);
    OS_SetLanguage(kJapanese);
    Enter(Mode::KeeperMode);
    EXPECT_TRUE(game.Shows("００１"));
    Leave();
}

TEST_F(PuzzleLists, TheKeepersEmptyShelfLeadsBackToHerRoom) {
    // No puzzle has been marked as missed, so the shelf shows its message in place of rows, and
    // leaving it leads to room 87.
    Enter(Mode::KeeperMode);
    game.Screenshot("missed_none");
    EXPECT_TRUE(game.Shows("The shelf is bare."));
    Leave();
    EXPECT_EQ(systemData->GameMode, Mode::Room);
    EXPECT_EQ(systemData->currentRoom, 87);
}

}  // namespace
