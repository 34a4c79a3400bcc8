/*
 * Plays the pouring puzzle on a bare cup manager, where a test taps cups and runs their frames
 * itself, and once in the running game. The first tap lifts a cup that isn't empty, and the second
 * one, on another cup, pours into it if there is room. Amounts are in tenths, so 80 is a cup of
 * eight.
 */
#include "src/core.h"
#include "src/puzzle/cup/cup_manager.h"
#include "tests/solutions/boards.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct Cups : testing::Test {
    void Add(std::initializer_list<int> capacities, int spacing = 180) {
        for (const int capacity : capacities) {
            // The first two cups asked for must end with 40 each and the others empty, which is
            // the four and four of the classic puzzle.
            const int goal = added < 2 ? 40 : 0;
            cups.AddCup(AnimationShellObject("q2_jugs.spr"), {200 + spacing * added++, 380}, capacity, goal);
        }
    }
    // Taps a cup, and runs frames until nothing more moves.
    void Tap(int tapped, int count = 3) {
        // The tap is passed in the first frame alone; the other frames let the lifting, pouring
        // and setting down run out. Every cup needs its turn in each frame, so count must cover
        // all of them.
        for (int frame = 0; frame < 200; ++frame) {
            for (int cup = 0; cup < count; ++cup) cups.ProcessCup(cup, frame == 0 && cup == tapped);
        }
    }
    std::vector<int> Amounts() { return {cups.Cup(0).Amount(), cups.Cup(1).Amount(), cups.Cup(2).Amount()}; }

    Harness game;
    oCupManagerObject cups;
    int added = 0;
};

TEST_F(Cups, EightFiveAndThreeMakeTwoFoursInSevenPours) {
    // A pour moves the smaller of what is there and what fits. In the sixth, cup 1 holds 50 and
    // cup 2 has room for 10, so 10 moves and leaves 10, 40 and 30.
    const struct {
        int from;
        int to;
        std::vector<int> amounts;
    } pours[] = {{0, 1, {30, 50, 0}},  {1, 2, {30, 20, 30}}, {2, 0, {60, 20, 0}}, {1, 2, {60, 0, 20}},
                 {0, 1, {10, 50, 20}}, {1, 2, {10, 40, 30}}, {2, 0, {40, 40, 0}}};
    Add({80, 50, 30});
    for (const auto& pour : pours) {
        EXPECT_FALSE(cups.Check());
        Tap(pour.from);
        Tap(pour.to);
        EXPECT_EQ(Amounts(), pour.amounts);
    }
    EXPECT_TRUE(cups.Check());
    EXPECT_EQ(cups.PourCount(), 7);
}

TEST_F(Cups, AnEmptyCupIsNotLiftedAndAFullOneNotFilled) {
    Add({80, 50, 30});
    Tap(1);
    EXPECT_TRUE(cups.CanFloat());
    // The first two taps fill cup 2. The next two lift cup 0 again and offer it to the full cup,
    // which changes nothing and leaves cup 0 in the air.
    for (const int cup : {0, 2, 0, 2}) Tap(cup);
    EXPECT_TRUE(cups.CanPour());
    Tap(0);  // puts it down again
    EXPECT_TRUE(cups.CanFloat());
    EXPECT_THAT(Amounts(), ElementsAre(50, 0, 30));
    EXPECT_EQ(cups.PourCount(), 1);
}

TEST_F(Cups, CloseCupsOddAmountsAndAFourthCupStillPour) {
    // The capacities 0 and -5 add no cup, so the one of 25 becomes cup 1 and four cups remain.
    // They stand only 10 apart.
    Add({80, 0, -5, 25, 30, 30}, 10);
    Tap(0, 4);
    Tap(1, 4);
    EXPECT_TRUE(cups.CanFloat());
    EXPECT_THAT(Amounts(), ElementsAre(55, 25, 0));

    cups.Process(false);
    // The amounts 55 and 25 take three number sprites each and the empty third cup one; the fourth
    // cup adds none.
    EXPECT_THAT(game.Sprites("/ani/cup_numbers.png"), SizeIs(3 + 3 + 1));
}

TEST_F(Cups, ARetryStopsAPourAtOnce) {
    const auto jugs = [&] { return game.Sprites("/ani/q2_jugs.png"); };
    StartPuzzle(game, 2);
    const std::vector<Rect> atRest = jugs();
    game.TakeSounds();
    game.Tap(atRest[0].Center());
    game.Frames(20);
    game.Screenshot("cup_floating");
    game.Tap(atRest[1].Center());
    game.Frames(28);
    game.Screenshot("cup_pouring");
    EXPECT_THAT(game.TakeSounds(), ElementsAre("SE_165", "SE_003", "SE_167"));
    // The first cup has left its place and is pouring beside the second, so the Retry below comes
    // in the middle of the movement.
    EXPECT_EQ(jugs()[0].Center(), (Point2D{384 - 102, 185}));
    EXPECT_THAT(game.Sprites("/ani/cup_gfx.png"), IsEmpty());

    TapCommand(game, Command::Retry);
    game.Frames(1);
    EXPECT_EQ(jugs(), atRest);
    // Solving the puzzle from here shows that nothing of the interrupted pour is left over.
    SampleSolutions().at(2)(game);
    EXPECT_TRUE(FinishPuzzle(game));
}

}  // namespace
