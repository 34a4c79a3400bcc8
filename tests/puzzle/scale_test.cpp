/*
 * Checks the balance puzzle: which plate sinks, where a dropped weight lands, how the odd weight
 * is shuffled, and how weighings are used up. The first tests work on a bare WeightSet filled by
 * Weights and moved by Drop. The others run a puzzle and watch the beam through LeftPlateLowerBy,
 * which is positive while the left plate is the lower one.
 */
#include <set>

#include "src/core.h"
#include "src/puzzle/scale/weight_set.h"
#include "tests/solutions/boards.h"

namespace {

using OddKind = WeightSet::OddKind;
using Where = WeightSet::Where;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct Scale : testing::Test {
    static WeightSet Weights(int count) {
        WeightSet set;
        for (int weight = 0; weight < count; ++weight) set.AddWeight();
        return set;
    }
    // Picks up, moves and lets go of a weight as a drag would. The reference returned points into
    // the set, so it must not be used after the set is gone.
    static oWeightObject& Drop(WeightSet& set, int index, Point2D at, int tilt = 0) {
        oWeightObject& weight = set.All()[index];
        set.PickUp(weight);
        weight.at = at;
        set.RePositionWeight(weight, tilt);
        return weight;
    }
    // Answers the extremes of LeftPlateLowerBy while the beam moves.
    std::pair<int, int> Weigh() {
        std::set<int> seen;
        game.Tap(kWeighButton);
        for (int frame = 0; frame < 44; ++frame) {
            game.Frames(1);
            seen.insert(LeftPlateLowerBy(game));
        }
        // A std::set is sorted, so its first and last elements are the lowest and highest position
        // seen. It cannot be empty after 44 frames.
        return {*seen.begin(), *seen.rbegin()};
    }

    Harness game;
};

TEST_F(Scale, NumbersDecideBeforeTheOddWeight) {
    // Weight 0 is the odd one.
    const struct {
        // The odd weight matters only between equal numbers. Three weights sink against two even
        // with the light one among them, while two against two tilt away from the light or towards
        // the heavy one. Without the odd weight on a plate, equal numbers stay level.
        OddKind kind;
        std::vector<int> left;
        std::vector<int> right;
        int sinks;  // -1 left, 1 right
    } cases[] = {
        {OddKind::Light, {0, 1, 2}, {3, 4}, -1}, {OddKind::Heavy, {0}, {1, 2}, 1},
        {OddKind::Light, {0, 1}, {2, 3}, 1},     {OddKind::Light, {1}, {0}, -1},
        {OddKind::Heavy, {0, 1}, {2, 3}, -1},    {OddKind::Heavy, {1}, {0}, 1},
        {OddKind::Heavy, {1, 2}, {3, 4}, 0},     {OddKind::Light, {}, {}, 0},
    };
    for (const auto& load : cases) {
        WeightSet set = Weights(5);
        // Set directly, not by ChooseOdd, so that the table knows which weight is odd.
        set.All()[0].oddKind = load.kind;
        for (const int weight : load.left) Drop(set, weight, kLeftPlate);
        for (const int weight : load.right) Drop(set, weight, kRightPlate);
        EXPECT_EQ(set.LeftHeavy(), load.sinks < 0) << &load - cases;
        EXPECT_EQ(set.RightHeavy(), load.sinks > 0) << &load - cases;
    }
}

TEST_F(Scale, ADropFindsItsPlace) {
    // The rows come in pairs one pixel apart. Level, the left plate takes a weight down to y 208;
    // with a tilt of 16 that limit sinks to 224, and the right plate's rises to 192. The answer
    // place begins at x 569.
    const struct {
        Point2D at;
        int tilt;
        Point2D lands;
    } cases[] = {
        {{304, 208}, 0, {164, 164}}, {{304, 209}, 0, {249, 428}},  {{64, 224}, 16, {164, 164}},
        {{64, 225}, 16, {249, 428}}, {{344, 192}, 16, {464, 164}}, {{344, 193}, 16, {449, 428}},
        {{569, 333}, 0, {614, 358}}, {{568, 333}, 0, {529, 428}},
    };
    for (const auto& drop : cases) {
        WeightSet set = Weights(9);
        EXPECT_EQ(Drop(set, 4, drop.at, drop.tilt).at, drop.lands) << &drop - cases;
    }

    // Twelve weights are the most a set takes, so the thirteenth is not added. The left plate
    // holds six and the answer place one; the two turned away join the three untouched ones, which
    // makes five on the shelf.
    WeightSet set = Weights(13);
    for (int weight = 0; weight < 7; ++weight) Drop(set, weight, kLeftPlate);
    for (int weight = 7; weight < 9; ++weight) Drop(set, weight, kAnswerPlace);
    EXPECT_EQ(set.Count(Where::LeftPlate), 6);
    EXPECT_EQ(set.Count(Where::Answer), 1);
    EXPECT_EQ(set.Count(Where::Shelf), 5);
}

TEST_F(Scale, AShuffleKeepsOneOddWeightAndMovesIt) {
    WeightSet set = Weights(4);
    set.ChooseOdd(OddKind::Heavy);
    std::set<int> places;
    for (int retry = 0; retry < 200; ++retry) {
        set.Shuffle();
        // Has to stop the test on failure, since the next line uses the found weight without
        // checking that there is one.
        ASSERT_EQ(std::ranges::count(set.All(), OddKind::Heavy, &oWeightObject::oddKind), 1);
        places.insert(std::ranges::find(set.All(), OddKind::Heavy, &oWeightObject::oddKind)->place);
    }
    EXPECT_THAT(places, ElementsAre(0, 1, 2, 3));
}

TEST_F(Scale, WeighingsRunOutUntilARetry) {
    // Three weighings are allowed. The fourth tap below therefore leaves the beam at 80 and makes
    // no sound.
    StartPuzzle(game, 9, "CreateQuestion Scale\nAddWeights 12\nSetNumTouch 3");
    MoveWeight(game, 0, kLeftPlate);
    MoveWeight(game, 1, kRightPlate);
    EXPECT_EQ(Weigh(), std::pair(-40, 40)) << "a level beam sways both ways";
    EXPECT_EQ(LeftPlateLowerBy(game), 0);

    MoveWeight(game, 2, kLeftPlate);
    EXPECT_EQ(Weigh(), std::pair(0, 80));
    game.Screenshot("scale_tilted");
    EXPECT_EQ(Weigh(), std::pair(40, 80)) << "a tilted one rises and sinks again";
    game.TakeSounds();
    EXPECT_EQ(Weigh(), std::pair(80, 80));
    EXPECT_THAT(game.TakeSounds(), IsEmpty());

    TapCommand(game, Command::Retry);
    MoveWeight(game, 0, kRightPlate);
    EXPECT_EQ(Weigh(), std::pair(-80, 0));
    game.TakeSounds();
    // Takes the only weight off its plate. The beam then moves without a tap on the weigh button.
    game.Drag({484, 226}, {120, 450});
    game.Frames(32);
    EXPECT_EQ(LeftPlateLowerBy(game), 0) << "emptied plates come level";
    EXPECT_THAT(game.TakeSounds(), Contains("SE_159"));
}

TEST_F(Scale, AnOrdinaryWeightIsAWrongAnswer) {
    StartPuzzle(game, 9);
    // Nothing lies on the answer place yet, so the tap must not end the puzzle.
    TapCommand(game, Command::Judge);
    game.Frames(30);
    ASSERT_TRUE(game.Running());
    // The neighbour of the light weight is certainly an ordinary one; the remainder turns 9 back
    // into 0.
    MoveWeight(game, (FindLightWeight(game) + 1) % 9, kAnswerPlace);
    EXPECT_FALSE(Judge(game));
}

TEST_F(Scale, ABalanceWithoutWeightsCanBeRetried) {
    // Asks for an odd weight where there is none to choose from, and for the largest int as the
    // number of weighings.
    StartPuzzle(game, 9, "CreateQuestion Scale\nRandomLightOrHeavyWeight\nSetNumTouch 2147483647");
    game.TakeSounds();
    TapCommand(game, Command::Retry);
    game.Frames(1);
    EXPECT_THAT(game.TakeSounds(), Contains("SE_010"));
    EXPECT_THAT(game.Sprites("/ani/weights.png"), IsEmpty());
}

}  // namespace
