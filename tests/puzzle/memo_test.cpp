/*
 * Checks drawing on the memo page, first on a bare canvas and then through the running screen. The
 * fixture opens the page inside a game, taps tools and spots, and closes it again. Marks are then
 * unpacked from systemData->memoCanvas, so they are looked up after Close and not on the screen.
 * The page used during a puzzle is apart from that canvas and is judged by its pixels.
 */
#include "src/puzzle/memo/memo.h"

#include "src/core.h"
#include "tests/solutions/puzzle_play.h"

namespace {

constexpr int kSlideFrames = 17;
constexpr uint8_t kBlackInk = 1;

// Three places on the page, well apart.
constexpr Point2D kSpots[] = {{200, 300}, {380, 300}, {560, 300}};

int Count(const MemoCanvas& canvas, uint8_t color) {
    int count = 0;
    for (int y = 0; y < MemoCanvas::kHeight; ++y) {
        for (int x = 0; x < MemoCanvas::kWidth; ++x) count += canvas.At({x, y}) == color;
    }
    return count;
}

TEST(MemoCanvas, AFillFollowsAWindingAreaAndStopsAtItsEdge) {
    MemoCanvas canvas;
    // A closed box, and outside it walls that are open at the top and the bottom by turns.
    canvas.Stamp({10, 10}, 7, kBlackInk);
    // The walls stand 20 apart from x 30 to 190. Even ones leave a gap below y 305 and odd ones
    // above y 5, so a fill from 207,311 must wind past all nine to reach 0,0.
    for (int wall = 0; wall < 9; ++wall) {
        const int x = 30 + 20 * wall;
        canvas.Line({x, wall % 2 ? 5 : -5}, {x, wall % 2 ? 320 : 305}, kBlackInk, 1);
    }
    const int walls = Count(canvas, kBlackInk);
    canvas.Fill({207, 311}, 5);
    EXPECT_EQ(canvas.At({0, 0}), 5);
    EXPECT_EQ(canvas.At({10, 10}), MemoCanvas::kTransparent);

    canvas.Fill({10, 10}, 5);
    // With the box filled too, whatever is not wall has colour 5. The walls were counted before
    // the first fill, so a fill that ate into one would show here.
    EXPECT_EQ(Count(canvas, 5), MemoCanvas::kPixels - walls);
}

struct Memo : testing::Test {
    void Open() {
        game.Start([] { oMemoObject(oMemoObject::Kind::Persistent).Process(); });
        game.Frames(kSlideFrames);
    }
    void Close() {
        game.Key(KEY_B);
        game.Finish();
    }
    void Choose(MemoTool tool) {
        // The buttons stand 100 apart in the order of MemoTool's values, so reordering the enum
        // would make this tap the wrong tool.
        game.Tap({134 + 100 * static_cast<int>(tool), GetUnderScreen(kMainScreen) - 54});
    }
    void TapButton(const char* texture, int times) {
        for (int tap = 0; tap < times; ++tap) game.Tap(game.Sprites(texture).at(0).Center());
    }
    void Undo(int times = 1) { TapButton("/ani/memo_undo.png", times); }
    void Redo(int times = 1) { TapButton("/ani/memo_redo.png", times); }
    // The open menu's frame comes before its items.
    void ChooseItem(const char* menu, int item) {
        game.Tap(game.Sprites(menu).at(1 + item).Center());
        game.Screenshot(Format("memo_menu_%i", menusSeen++));
        game.Tap(kSpots[0]);  // only closes the menu
    }

    // The colour that the game state holds for a place on the page.
    static int Kept(Point2D at) {
        MemoCanvas canvas;
        canvas.Unpack(systemData->memoCanvas);
        // Maps a place on the 768 by 1136 screen to its canvas pixel, rounding down.
        return canvas.At({at.x * MemoCanvas::kWidth / 768, at.y * MemoCanvas::kHeight / 1136});
    }
    static std::vector<int> KeptSpots() { return {Kept(kSpots[0]), Kept(kSpots[1]), Kept(kSpots[2])}; }

    Harness game;
    int menusSeen = 0;
};

using testing::ElementsAre;

TEST_F(Memo, TheFrameOfClosingIsShownAndTheSlideOutTakesFifteen) {
    Open();
    const int up = game.Sprites("/ani/memo_close.png").at(0).y;
    std::vector<int> heights;
    game.HoldKeys(KEY_B);
    for (int frame = 0; frame < 20; ++frame) {
        game.Frames(1);
        game.HoldKeys(0);
        const std::vector<Rect> shown = game.Sprites("/ani/memo_close.png");
        if (shown.empty()) break;
        heights.push_back(shown.at(0).y);
    }
    // The closing frame, still at rest, and 15 frames of sliding make 16. The loop's limit of 20
    // ends the wait should the page never go.
    ASSERT_EQ(heights.size(), 16);
    EXPECT_EQ(heights.front(), up);
    EXPECT_TRUE(std::ranges::is_sorted(heights, std::greater<>()) &&
                std::ranges::adjacent_find(heights) == heights.end())
        << "moving on in every frame";
    game.Finish();
}

TEST_F(Memo, UndoGoesBackFiveStrokes) {
    Open();
    game.Tap(kSpots[0]);
    game.Tap(kSpots[1]);
    for (int stroke = 0; stroke < 4; ++stroke) game.Tap(kSpots[2]);
    // Six undos meet six strokes, but five is as far back as they go, so the first stroke stays.
    // Repeated dots on one spot count as strokes of their own.
    Undo(6);
    Close();
    EXPECT_THAT(KeptSpots(), ElementsAre(kBlackInk, 0, 0));
}

TEST_F(Memo, RedoRestoresWhatNoNewStrokeHasReplaced) {
    Open();
    game.Tap(kSpots[0]);
    game.Tap(kSpots[1]);
    Undo(2);
    Redo();
    game.Tap(kSpots[2]);
    // Nothing is left to redo: the new stroke on the third spot has replaced the undone second
    // one.
    Redo();
    Close();
    EXPECT_THAT(KeptSpots(), ElementsAre(kBlackInk, 0, kBlackInk));
}

TEST_F(Memo, ToolsUseTheChosenColourAndAnIdleFillIsNoStep) {
    Open();
    Choose(MemoTool::Pen);
    ChooseItem("/ani/memo_pen_menu.png", 1);
    game.Drag({100, 600}, {660, 700});
    Choose(MemoTool::Stamp);
    ChooseItem("/ani/memo_stamp_menu.png", 1);
    for (const Point2D spot : kSpots) game.Tap(spot);
    Choose(MemoTool::Palette);
    ChooseItem("/ani/memo_palette_menu.png", 8);

    Choose(MemoTool::Fill);
    // The third spot is filled twice. The second fill finds its colour already there and adds no
    // step, so the single undo takes back the first and leaves the spot empty.
    for (const int spot : {0, 1, 2, 2}) game.Tap(kSpots[spot]);
    Undo();
    Choose(MemoTool::Eraser);
    ChooseItem("/ani/memo_eraser_menu.png", 1);
    game.Tap(kSpots[1]);
    Close();
    EXPECT_THAT(KeptSpots(), ElementsAre(9, 0, 0));
    // The midpoint of the pen's line, which was drawn before the palette changed the colour to 9.
    // The place checked next lies outside the stamps and shows that no fill leaked out.
    EXPECT_EQ(Kept({380, 650}), kBlackInk);
    EXPECT_EQ(Kept({380, 500}), 0);
}

TEST_F(Memo, ClearingAsksFirstAndCanBeUndone) {
    const auto clear = [&](bool yes) {
        Choose(MemoTool::ClearAll);
        game.WaitForText("Wipe the whole page?");
        game.Frames(1);
        game.Screenshot("memo_clear");
        yes ? TapButton("/ani/common_buttons.png", 1) : game.Key(KEY_B);
        game.WaitUntil([] { return GX_GetLayer() == LAYER_SYSTEM; });
    };
    Open();
    game.Tap(kSpots[0]);
    clear(false);
    clear(true);
    Undo();
    Close();
    EXPECT_EQ(Kept(kSpots[0]), kBlackInk);

    Open();
    clear(true);
    Close();
    EXPECT_EQ(Kept(kSpots[0]), 0);
}

TEST_F(Memo, TheBagsPageIsKeptInTheSave) {
    Open();
    game.Tap(kSpots[0]);
    Close();
    game.Run([] {
        ASSERT_TRUE(systemData->DoSave(0, true));
        // Emptied between saving and loading, so that the first spot's mark has to come back from
        // slot 0.
        systemData->memoCanvas = {};
        ASSERT_TRUE(systemData->DoLoad(0));
    });
    Open();
    game.Tap(kSpots[2]);
    Close();
    EXPECT_THAT(KeptSpots(), ElementsAre(kBlackInk, 0, kBlackInk));
}

TEST_F(Memo, APuzzlesPageLastsForOneAttempt) {
    const auto open = [&] {
        TapCommand(game, Command::Memo);
        game.Frames(kSlideFrames);
    };
    const auto close = [&] {
        game.Key(KEY_B);
        game.Frames(kSlideFrames);
    };
    // Read from the drawn screen, because a puzzle's page does not reach memoCanvas, as the check
    // after solving shows.
    const auto inked = [&] { return game.Draw().At(game.ToPixel({380, 650})) == Rgba{0, 0, 0, 255}; };
    StartPuzzle(game, 24);
    open();
    game.Drag({100, 650}, {660, 650});
    close();
    open();
    game.Frames(30);  // for the touch's ripple to fade
    EXPECT_TRUE(inked());
    game.Screenshot("memo_in_puzzle");
    close();
    SampleSolutions().at(24)(game);
    EXPECT_TRUE(FinishPuzzle(game));
    EXPECT_EQ(Kept({380, 650}), 0);

    StartPuzzle(game, 24);
    open();
    EXPECT_FALSE(inked());
}

}  // namespace
