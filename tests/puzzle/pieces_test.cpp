// Matches, coins and dragged pictures.
#include "src/core.h"
#include "src/flow/runners.h"
#include "src/puzzle/match/match_figure.h"
#include "tests/solutions/puzzle_play.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Reads the pieces from the drawn sprites, for the match, coin and picture tests alike. Positions
// are sprite centres and not the puzzle's own numbers, so a frame has to pass before they show the
// latest move.
struct Pieces : testing::Test {
    // Where a sheet's sprites of this width are drawn, bottom to top.
    std::vector<Point2D> Centres(std::string_view texture, int width) {
        game.Frames(1);
        std::vector<Point2D> centres;
        for (const Rect& sprite : game.Sprites(texture)) {
            if (sprite.w == width) centres.push_back(sprite.Center());
        }
        return centres;
    }
    // Sticks and coins are drawn after their shadows.
    std::vector<Point2D> Last(std::string_view texture, int width, size_t count) {
        const std::vector<Point2D> all = Centres(texture, width);
        // With fewer sprites than asked for, all are returned; without the minimum the range would
        // begin before the vector does.
        return {all.end() - static_cast<int>(std::min(count, all.size())), all.end()};
    }
    // Taps the judge command and takes a sound as the sign that it was accepted. Earlier sounds
    // are dropped first, as one left from a drag would count. This is no mere query: the command
    // is really given.
    bool CanJudge() {
        game.Frames(1);
        game.TakeSounds();
        TapCommand(game, Command::Judge);
        game.Frames(1);
        return !game.TakeSounds().empty();
    }

    Harness game;
};

struct Matches : Pieces {
    static constexpr Point2D kA = {200, 200};
    static constexpr Point2D kB = {500, 200};

    // One move, and A must stand upright where it is.
    void Start() {
        // Both sticks lie flat, since -360 degrees is a whole turn. The script's y of 216 puts
        // their centres at y 200.
        StartPuzzle(game, 1, R"(CreateQuestion Match
            SetNumTouch 1
            AddMatch 200 216 0.0
            AddMatch 500 216 -360.0
            AddMatchSolution 200 216 90.0 10.0 5.0)");
    }
    std::vector<Point2D> Sticks() { return Last("/ani/match.png", 104, 2); }
};

TEST_F(Matches, AMoveIsChargedOnceAndRefundedNearHome) {
    Start();
    EXPECT_FALSE(CanJudge());
    // One stick is dragged twice on an allowance of one move, because it is charged once for being
    // away from home. The second drag aims at 70,460 but is stopped at 119,398.
    game.Drag(kA, {200, 226});
    game.Drag({200, 226}, {70, 460});
    EXPECT_THAT(Sticks(), ElementsAre(Point2D{119, 398}, kB));

    game.Press(kB);
    game.Move({500, 300});
    EXPECT_EQ(game.Background(kMainScreen, kBG2), "/bg/nomoretouch.png");
    game.Screenshot("match_refused");
    game.Release();
    EXPECT_THAT(Sticks(), ElementsAre(Point2D{119, 398}, kB));

    // Ending 25 pixels from home puts A back at 200,200 and returns the charge: there is nothing
    // to judge, and B may move next.
    game.Drag({119, 398}, {200, 225});
    EXPECT_FALSE(CanJudge());
    game.Press(kB);
    game.Move({500, 300});
    game.Screenshot("match_moving");
    game.Release();
    EXPECT_THAT(Sticks(), ElementsAre(kA, Point2D{500, 300}));
    EXPECT_FALSE(Judge(game));
}

TEST_F(Matches, TurningSnapsAndIgnoresThePenOnTheCentre) {
    Start();
    // Held at its left end, 52 pixels from the centre of a stick 104 long, the stick turns instead
    // of moving.
    game.Press({148, 200});
    game.Move({206, 140});  // six degrees off upright
    game.Screenshot("match_turning");
    // A pen on the centre gives no direction, so the stick must keep the upright angle it snapped
    // to.
    game.Move(kA);
    game.Release();
    EXPECT_TRUE(Judge(game));
}

TEST_F(Matches, TurningBackAndRetryRefund) {
    Start();
    // Ends 2 pixels below level at 60 from the centre, about 1.9 degrees, which snaps to flat and
    // gives the move back.
    const Point2D thereAndBack[] = {{252, 200}, {240, 260}, {260, 202}};
    game.Stroke(thereAndBack);
    EXPECT_FALSE(CanJudge());

    game.Drag({552, 200}, {500, 260});
    game.Drag({252, 200}, {200, 260});  // refused
    TapCommand(game, Command::Retry);
    EXPECT_FALSE(CanJudge());
    // The retry has returned the move that B used up, so the turn refused before now succeeds.
    game.Drag({252, 200}, {200, 260});
    EXPECT_TRUE(Judge(game));
}

TEST_F(Matches, AStickIsDroppedWhenAWindowSwallowsTheRelease) {
    Start();
    game.Press(kA);
    game.Move({300, 300});
    // The window opens with the pen still down, so the board never sees the release. The stick
    // must be let go all the same, and not jump to the later tap at 600,380.
    game.Key(KEY_B);
    game.Release();
    game.Key(KEY_B);
    game.Frames(3);
    game.Tap({600, 380});
    EXPECT_THAT(Sticks(), ElementsAre(Point2D{300, 300}, kB));
}

TEST_F(Matches, ThePracticeScreenComesBeforeTheFirstPuzzle) {
    systemData->GameMode = Mode::Question;
    game.Start([] { DoQuestion(kPuzzleFirstMatch); });
    game.WaitForFadeIn();
    game.Drag({364, 284}, {700, 300});
    EXPECT_THAT(Centres("/ani/matchtutorial.png", 156), ElementsAre(Point2D{599, 290}));
    game.Press({524, 290});
    game.Move({540, 240});
    game.Screenshot("match_practice");
    game.Release();
    PassMatchTutorial(game);
    PassIntroduction(game);
    EXPECT_EQ(systemData->currentQuestion, kPuzzleFirstMatch);
}

TEST(MatchFigure, ForgivesALittleDistanceAndAngle) {
    struct Case {
        Point2D at;
        float degrees;
        bool right;
    };
    MatchFigure figure;
    figure.Add({{100, 100}, 10, 40, 30});
    // A stick is the same after half a turn, so 190 fits 10 exactly. The distance must stay under
    // 40. The angles 345 and 165 are 25 off and pass; 45 is 35 off and 330 is 40 off, beyond the
    // allowed 30.
    for (const Case& c : {Case{{100, 100}, 190, true},
                          {{139, 100}, 10, true},
                          {{140, 100}, 10, false},
                          {{100, 100}, 345, true},
                          {{100, 100}, 165, true},
                          {{100, 100}, 45, false},
                          {{100, 100}, 330, false}}) {
        const oMatchObject::Place stick[] = {{c.at, DegreesToAngle(c.degrees)}};
        EXPECT_EQ(figure.Check(stick), c.right) << c.at.x << " " << c.degrees;
    }
}

TEST(MatchFigure, AStickCountsOnceInEachPass) {
    MatchFigure figure;
    figure.Add({{100, 100}, 0, 40, 30});
    figure.Add({{100, 120}, 0, 40, 30});
    // At 10 pixels from both targets the one stick fills just one of them. Lying exactly on the
    // first, it also serves the second, 20 pixels away.
    const oMatchObject::Place between[] = {{{100, 110}}};
    const oMatchObject::Place exact[] = {{{100, 100}}};
    EXPECT_FALSE(figure.Check(between));
    EXPECT_TRUE(figure.Check(exact));
}

struct Coins : Pieces {
    static constexpr Point2D kGold = {220, 220};
    static constexpr Point2D kSilver = {320, 220};

    // One move, and a gold coin is wanted with its centre at 520,220.
    void Start() {
        // Silver's 300 216 has its centre at 320,220, an offset of 20 and 4. Gold's 203 219 is
        // taken as 200 216 and so has its centre at 220,220.
        StartPuzzle(game, 73, R"(CreateQuestion Coin
            SetNumTouch 1
            AddCoin 203 219
            AddCoinType 300 216 1
            AddCoinSolution 500 216)");
    }
    std::vector<Point2D> Where() { return Last("/ani/coin.png", 40, 2); }
};

TEST_F(Coins, ATargetWantsItsKindWithinFortyPixels) {
    struct Case {
        Point2D from, to;
        bool right;
    };
    // A gold coin 39 pixels off is near enough and one 40 off is not; the silver coin fails even
    // on the very spot.
    for (const Case& c :
         {Case{kGold, {559, 220}, true}, {kGold, {560, 220}, false}, {kSilver, {520, 220}, false}}) {
        Start();
        game.Drag(c.from, c.to);
        EXPECT_EQ(Judge(game), c.right) << c.from.x << " to " << c.to.x;
    }
}

TEST_F(Coins, AMoveIsChargedOnceAndRefundedNearHomeOrByRetry) {
    Start();
    game.Drag(kGold, {220, 260});
    game.Drag(kSilver, {400, 400});
    // Gold ended 40 pixels from home and was charged, so silver's drag was refused. The next drag
    // leaves gold 39 away, which sends it home and frees the move for silver.
    EXPECT_THAT(Where(), ElementsAre(kSilver, Point2D{220, 260}));
    game.Drag({220, 260}, {220, 259});
    game.Drag(kSilver, {700, 460});
    EXPECT_THAT(Where(), ElementsAre(kGold, Point2D{674, 425}));

    TapCommand(game, Command::Retry);
    game.Drag(kGold, {400, 300});
    EXPECT_THAT(Where(), ElementsAre(kSilver, Point2D{400, 300}));
}

TEST_F(Coins, TheCoinLastPickedUpStaysOnTop) {
    Start();
    constexpr Point2D kOverSilver = {330, 230};
    game.Drag(kGold, kOverSilver);
    game.Frames(1);
    EXPECT_THAT(Where(), ElementsAre(kSilver, kOverSilver));

    TapCommand(game, Command::Retry);
    game.Drag(kSilver, {230, 230});
    game.Frames(1);
    EXPECT_THAT(Where(), ElementsAre(kGold, Point2D{230, 230}));
}

TEST_F(Coins, TheCounterJumpsForThirtyTwoFrames) {
    Start();
    const auto counter = [&] { return game.Sprites("/ani/matchnum.png").at(0); };
    const Rect atRest = counter();
    game.Press(kGold);
    // By frame 15 the counter is 62 pixels up and over five times as wide, at 29 it is still above
    // its place, and at 15 + 14 + 3 = 32 it rests.
    game.Frames(15);
    EXPECT_NEAR(counter().Center().y, atRest.Center().y - 62, 1);
    EXPECT_GT(counter().w, 5 * atRest.w);
    game.Frames(14);
    EXPECT_LT(counter().Center().y, atRest.Center().y - 4);
    game.Frames(3);
    EXPECT_EQ(counter(), atRest);
}

TEST_F(Coins, TheTutorialShowsOnceAndThenOnRequest) {
    Start();
    TapCommand(game, Command::Tutorial);
    for (const int page : {0, 1}) {
        game.Frames(30);
        EXPECT_EQ(game.Background(), Format("/bg/puzzlet4_%i.png", page).view());
        game.Screenshot(Format("coin_tutorial_%i", page));
        game.Tap({384, 300});
    }
    game.Frames(30);
    EXPECT_EQ(game.Background(), "/bg/coin_bg.png");
    EXPECT_FALSE(Judge(game));

    Start();
    EXPECT_THAT(game.Sprites("/ani/nazo_tutorial_btn.png"), IsEmpty());
}

TEST_F(Pieces, ADraggedPictureMustComeNearEnough) {
    // One pixel decides: dropped at x 439 the picture is accepted, at 440 it is refused.
    for (const int x : {439, 440}) {
        StartPuzzle(game, 60, R"(CreateQuestion "Drag Puzzle"
            AddSprite 200 216 q60_boat.spr boat
            SetShapeSolutionPosition 400 216)");
        game.Drag({234, 232}, {70, 460});
        EXPECT_THAT(Centres("/ani/q60_boat.png", 68), ElementsAre(Point2D{84, 434}));
        EXPECT_THAT(game.TakeSounds(), Contains("SE_151"));
        game.Drag({84, 434}, {x, 210});
        EXPECT_EQ(Judge(game), x == 439);
    }
}

TEST_F(Pieces, ThoseBeyondTheTablesAreIgnored) {
    struct Case {
        int capacity;
        std::string kind, piece, target;
    };
    for (const Case& c :
         {Case{32, "Match", "AddMatch % 0.0", "AddMatchSolution % 0.0"},
          {16, "Coin", "AddCoin %", "AddCoinSolution %"},
          {16, "Drag Puzzle", "AddSprite % q60_boat.spr boat", "SetShapeSolutionPosition %"}}) {
        const auto at = [](std::string line, const char* place) {
            return line.replace(line.find('%'), 1, place) + "\n";
        };
        std::string script = "CreateQuestion \"" + c.kind + "\"\nSetNumTouch 1\n";
        for (int i = 0; i < c.capacity; ++i) script += at(c.piece, "200 216") + at(c.target, "200 216");
        // One more than the table holds. Were the extra target kept, no piece would lie near it
        // and the judgement would fail; the extra piece stands at the limits of int, where adding
        // an offset could overflow.
        script += at(c.piece, "2147483647 -2147483648") + at(c.target, "600 116");
        StartPuzzle(game, 60, script);
        // 28 pixels each way is a distance of about 39.6, between the 39 that sends a coin home
        // and the 40 that misses a target.
        game.Drag({210, 210}, {238, 238});  // far enough to cost a move, and near enough to count
        EXPECT_TRUE(Judge(game)) << c.kind;
    }
}

TEST_F(Pieces, AnAnswersPictureShowsAboveItsExplanation) {
    for (const int id : {1, 73, 60, 107}) {
        systemData->Puzzle(id).SetFound();
        game.Start([id] { DoQuestion(id); });
        PassIntroduction(game);
        PassQuestion(game);
        SampleSolutions().at(id)(game);
        PassCorrectResult(game);
        // The picture's name is built from the number, so puzzle 73 wants /bg/q73a_bg.png.
        EXPECT_EQ(game.Background(kSubScreen), Format("/bg/q%ia_bg.png", id).view());
        game.Screenshot(Format("answer_%i", id));
        game.Finish();
    }
}

}  // namespace
