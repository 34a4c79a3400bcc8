/*
 * Plays both forms of the jigsaw, one on a full screen and one split between choosing and placing
 * a piece, by touches at computed points. RowsOfFive turns a cell number into a point on the board
 * or in the tray, and trayPlace tells which tray cell belongs to a piece. Give must come before
 * Enter, and saved positions are read after the moves. The two forms keep separate records in
 * systemData, so Give fills both.
 */
#include "src/extras/jigsaw/jigsaw.h"

#include "platform/display/display.h"
#include "platform/display/texture.h"
#include "tests/extras/side_story_play.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

void Give(int pieces) {
    for (int piece = 0; piece < pieces; ++piece) {
        systemData->AddJigsawPiece(piece);
        systemData->AddNewJigsawPiece(piece);
    }
}

struct FullScreenJigsaw : SideStoryTest {
    // The first pair is the centre of cell 0, the second the step between cells. Cell 7 is column
    // 2 of row 1: (204 + 180, 162 + 90) = (384, 252).
    static constexpr RowsOfFive kBoard = {{204, 162}, {90, 90}};
    static constexpr RowsOfFive kTray = {{186, 681}, {98, 98}};

    static Point2D Home(int piece) { return kTray[trayPlace[piece]]; }
    static Point2D Saved(int piece) { return systemData->GetNewJigsowPiece(piece).at; }

    void Turn(Point2D at) {
        game.Tap(at);
        game.Frames(6);
    }
    void Move(Point2D from, Point2D to) {
        game.Drag(from, to);
        game.Frames(9);
    }
};

TEST_F(FullScreenJigsaw, TheLastTurnEndsTheStoryOnce) {
    Give(kJigsawPieces);
    systemData->newJigsawMark = true;
    Enter(Mode::JigsawNew);
    EXPECT_FALSE(systemData->newJigsawMark);
    for (int piece = 0; piece < kJigsawPieces; ++piece) {
        // The drop is 30 pixels off in both directions, which still has to snap to the cell.
        if (piece == 8) game.Screenshot("jigsaw_full");
        Move(Home(piece), kBoard[piece] + Point2D{30, -30});
    }
    for (int piece = 0; piece < kJigsawPieces; ++piece) {
        // A tap adds 90 degrees, so a piece that starts at 270 needs one and a piece at 0 none.
        // The finishing sound must not have come before any of these turns.
        for (int angle = startAngle[piece]; angle % 360 != 0; angle += 90) {
            ASSERT_THAT(game.TakeSounds(), testing::Not(Contains("SE_604")));
            Turn(kBoard[piece]);
        }
    }
    game.Frames(30);
    game.Screenshot("jigsaw_full_finished");
    EXPECT_THAT(game.TakeSounds(), Contains("SE_604"));
    EXPECT_EQ(systemData->GameMode, Mode::JigsawNew);
    game.Frames(1);
    EXPECT_EQ(systemData->GameMode, Mode::Event);
    WatchEvent(kEventJigsawFinished);

    Enter(Mode::JigsawNew);
    EXPECT_EQ(game.Sprites("/ani/jigsaw_piece_large.png").size(), 20u);
    ExpectStillOpen(Mode::JigsawNew);
}

TEST_F(FullScreenJigsaw, PiecesSnapToTheBoardOrFlyHome) {
    Give(4);
    // Give(4) hands out pieces 0 to 3. Piece 4 is saved far outside the screen and must be brought
    // back to its tray place, while piece 5 stays not given.
    systemData->SetNewJigsowPiece(4, {.at = {5000, -20}});
    Enter(Mode::JigsawNew);
    Move(Home(0), kBoard[7]);
    // The second piece takes the cell and the first flies home, which is the one SE_605 in the
    // list.
    Move(Home(1), kBoard[7]);
    EXPECT_THAT(game.TakeSounds(), ElementsAre("SE_602", "SE_603", "SE_602", "SE_603", "SE_605"));
    // Cell 19 is at (564, 432). A drop 44 pixels away in x and y snaps to it; 45 in x is too far
    // and the piece goes home.
    Move(Home(2), {608, 476});
    Move(Home(3), {609, 476});
    Leave();

    EXPECT_EQ(Saved(0), Home(0));
    EXPECT_EQ(Saved(1), kBoard[7]);
    EXPECT_EQ(Saved(2), kBoard[19]);
    EXPECT_EQ(Saved(3), Home(3));
    EXPECT_EQ(Saved(4), Home(4));
    EXPECT_EQ(Saved(5).x, kNewJigsawNotGiven);
}

TEST_F(FullScreenJigsaw, AShortMoveIsATap) {
    Give(2);
    Enter(Mode::JigsawNew);
    // Six pixels across and three down still count as a tap and turn the piece. Seven across are a
    // drag, after which its angle is unchanged.
    Move(Home(0), Home(0) + Point2D{6, 3});
    Move(Home(1), Home(1) + Point2D{7, 0});
    Leave();
    EXPECT_EQ(systemData->GetNewJigsowPiece(0).degrees, startAngle[0] + 90);
    EXPECT_EQ(systemData->GetNewJigsowPiece(1).degrees, startAngle[1]);
}

struct TwoScreenJigsaw : SideStoryTest {
    static constexpr RowsOfFive kBoard = {{204, 159}, {90, 90}};
    static constexpr RowsOfFive kTray = {{187, 141}, {97, 97}};
    static constexpr Point2D kArrived = {394, 461};
    static constexpr Point2D kModeButton = {384, 555};

    void Take(int piece) {
        // Old sounds are cleared first, so the SE_601 waited for belongs to this tap.
        game.TakeSounds();
        game.Tap(kTray[trayPlace[piece]]);
        game.WaitUntil([&] { return std::ranges::count(game.TakeSounds(), "SE_601") > 0; });
    }
    // By the grip of the selected piece, from the right.
    void Turn(Point2D center, Point2D to) {
        game.Drag(center + Point2D{45, 0}, center + to);
        game.Frames(10);
    }
    void SwitchModes() {
        game.Tap(kModeButton);
        game.Frames(1);
    }

    struct Drawn {
        std::string texture;
        Angle rotation = 0;
    };
    // The game's main-screen sprites, in drawing order.
    static std::vector<Drawn> MainSprites() {
        const ScopedLayer layer(LAYER_GAME);
        std::vector<Drawn> drawn;
        // Lower priorities come first, and each list keeps its own order, so an index in the
        // result tells what is drawn earlier.
        for (int priority = 0; priority < kPriorityCount; ++priority) {
            for (const PRIMITIVE& primitive : G2_GetDrawList(kMainScreen, priority)) {
                if (const auto* sprite = std::get_if<SpritePrimitive>(&primitive)) {
                    drawn.push_back({std::string(GX_GetTexturePath(sprite->texture)), sprite->rotation});
                }
            }
        }
        return drawn;
    }
    // A missing texture fails the test and yields the size of the list, which FirstRotation checks
    // before it uses the index.
    static std::ptrdiff_t Order(const std::vector<Drawn>& drawn, std::string_view texture) {
        const auto found = std::ranges::find(drawn, texture, &Drawn::texture);
        EXPECT_NE(found, drawn.end()) << texture;
        return found - drawn.begin();
    }
    static Angle FirstRotation(const std::vector<Drawn>& drawn, std::string_view texture) {
        const std::ptrdiff_t first = Order(drawn, texture);
        return first < std::ssize(drawn) ? drawn[first].rotation : Angle{};
    }
};

TEST_F(TwoScreenJigsaw, TheLastPieceEndsTheStoryOnce) {
    Give(kJigsawPieces);
    Enter(Mode::Jigsaw);
    for (int piece = 0; piece < kJigsawPieces; ++piece) {
        // Placing a piece leaves the screen in placing mode, and the next one can be taken only
        // after switching back.
        if (piece > 0) SwitchModes();
        if (piece == 7) game.Screenshot("jigsaw_select");
        Take(piece);
        if (piece == 7) game.Screenshot("jigsaw_place");
        // The grip ends about 77 degrees round, from atan(45 / 10), and settles at 90: one quarter
        // turn for each pass.
        for (int angle = startAngle[piece]; angle % 360 != 0; angle += 90) Turn(kArrived, {10, 45});
        game.Drag(kArrived, kBoard[piece]);
        game.Frames(1);
    }
    EXPECT_THAT(game.TakeSounds(), Contains("SE_604"));
    game.Frames(20);
    EXPECT_EQ(game.Sprites("/ani/jigsaw_piece_large.png").size(), 20u);
    WatchEvent(kEventJigsawFinished);

    Enter(Mode::Jigsaw);
    SwitchModes();
    ExpectStillOpen(Mode::Jigsaw);
}

TEST_F(TwoScreenJigsaw, APieceSettlesToTheNearestQuarterTurn) {
    Give(4);
    Enter(Mode::Jigsaw);
    Take(3);
    // The first turn ends at about 43.5 degrees and falls back to 0; the second, at about 47.9,
    // goes on to 90. The third takes a quarter turn back, and the last, at about -27, changes
    // nothing.
    const std::pair<Point2D, int> turns[] = {{{40, 38}, 0}, {{38, 42}, 90}, {{0, -45}, 0}, {{40, -20}, 0}};
    for (const auto& [to, degrees] : turns) {
        Turn(kArrived, to);
        EXPECT_EQ(systemData->GetJigsawRot(3), degrees);
    }

    // Leaving while the piece is still settling must not save it to a board cell.
    game.Drag(kArrived + Point2D{45, 0}, kArrived + Point2D{40, 38});
    game.Key(KEY_B);
    ExpectStillOpen(Mode::Jigsaw);
    EXPECT_EQ(systemData->GetJigsawPiecePos(3), kJigsawInTray);
}

// The shadow of the piece on the placing spot is drawn before the buttons and before the pieces settle.
TEST_F(TwoScreenJigsaw, AWaitingPieceCastsItsShadowFirst) {
    constexpr std::string_view kShadow = "/ani/jigsaw_piece_shadow.png";
    constexpr std::string_view kPiece = "/ani/jigsaw_piece_large.png";
    Give(4);
    Enter(Mode::Jigsaw);
    Take(3);
    const std::vector<Drawn> waiting = MainSprites();
    EXPECT_LT(Order(waiting, kShadow), Order(waiting, "/ani/jigsaw_main_select.png"));
    EXPECT_LT(Order(waiting, kShadow), Order(waiting, "/ani/jigsaw_sub_back.png"));
    EXPECT_LT(Order(waiting, kShadow), Order(waiting, kPiece));

    // Let go between quarter turns: the shadow keeps the turn of the frame before, as the piece settles.
    game.Drag(kArrived + Point2D{45, 0}, kArrived + Point2D{40, 38});
    game.Frames(1);
    // Taken one frame after letting go, while the piece still has to turn. In the next frame the
    // shadow must show this angle and the piece a newer one.
    const Angle before = FirstRotation(MainSprites(), kPiece);
    game.Frames(1);
    const std::vector<Drawn> settling = MainSprites();
    EXPECT_EQ(FirstRotation(settling, kShadow), before);
    EXPECT_NE(FirstRotation(settling, kPiece), before);
    game.Frames(10);
    Leave();
}

TEST_F(TwoScreenJigsaw, ADroppedPieceChangesPlacesOrReturnsToTheTray) {
    Give(3);
    systemData->SetJigsawPiece(0, 0);
    systemData->SetJigsawPiece(1, 4);
    Enter(Mode::Jigsaw);
    Take(2);
    game.Drag(kArrived, kBoard[0]);
    EXPECT_THAT(game.TakeSounds(), ElementsAre("SE_602", "SE_603", "SE_176"));
    game.Frames(1);
    // Piece 2 takes cell 0, and piece 0 goes to the spot where piece 2 waited, saved as 20, one
    // past the last cell, 19.
    EXPECT_THAT(std::span(systemData->jigsawPiecePos).first(3), ElementsAre(20, 4, 0));

    // Pieces 2 and 1 change places, so the next drag from cell 0 carries piece 1 off the board and
    // into the tray. Switching modes sends the waiting piece 0 there too, which makes two small
    // sprites and the final -1, -1, 4.
    game.Drag(kBoard[0], kBoard[4]);
    game.Drag(kBoard[0], {100, 200});
    EXPECT_THAT(game.TakeSounds(), Contains("SE_605"));
    SwitchModes();
    EXPECT_EQ(game.Sprites("/ani/jigsaw_piece_small.png").size(), 2u);
    Leave();
    EXPECT_THAT(std::span(systemData->jigsawPiecePos).first(3), ElementsAre(-1, -1, 4));
}

TEST_F(TwoScreenJigsaw, ASavedSlotOutsideTheBoardIsTheTray) {
    Give(3);
    // One past the last cell and both ends of a signed byte: none may be used as an index into the
    // board.
    systemData->jigsawPiecePos = {20, 127, -128};
    Enter(Mode::Jigsaw);
    EXPECT_EQ(game.Sprites("/ani/jigsaw_piece_small.png").size(), 3u);
    EXPECT_THAT(game.Sprites("/ani/jigsaw_piece_large.png"), IsEmpty());
    Leave();
}

}  // namespace
