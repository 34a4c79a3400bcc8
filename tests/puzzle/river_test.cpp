/*
 * Checks the rules of the river crossing on a bare object, and the drags, the raft and the failure
 * display in a running game. The rule test replays lists of trips through Transfer, Depart and
 * Process, and then reads the outcome. The touch tests tell from the raft's x where it is: 204 at
 * the near bank, 404 at the far one.
 */
#include "src/puzzle/river/river.h"

#include "src/core.h"
#include "tests/solutions/boards.h"

namespace {

using Kind = oRiverCrossObject::Kind;
using Rule = oRiverCrossObject::Rule;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

enum class Outcome { Open, Failed, Solved };

struct River : testing::Test {
    int RaftX() { return game.Sprites("/ani/river_raft.png").at(0).x; }

    Harness game;
};

TEST_F(River, EachRuleEatsWhomItShould) {
    const std::vector kFlock = {Kind::Wolf, Kind::Wolf, Kind::Chicken, Kind::Chicken};
    const std::vector kMarket = {Kind::Wolf, Kind::Sheep, Kind::Cabbage, Kind::Man};
    const struct {
        const char* name;
        Rule rule;
        // The table refers to the vectors above instead of copying them, so they have to outlive
        // it.
        const std::vector<Kind>& kinds;
        // Numbers are indices into kinds, and each trip starts from the bank the raft has reached,
        // with its seats empty. The man is never listed, as he is always aboard and takes one of
        // the two seats; an empty trip is his crossing alone. Wolf and sheep left without him
        // fail, and so do sheep and cabbage, but all three together stay Open.
        std::vector<std::vector<int>> trips;  // who boards
        Outcome outcome;
    } cases[] = {
        {"a hen leaves the other", Rule::Outnumbered, kFlock, {{2}}, Outcome::Failed},
        {"one of each", Rule::Outnumbered, kFlock, {{0, 2}}, Outcome::Open},
        {"a third finds no seat", Rule::Outnumbered, kFlock, {{0, 1, 2}}, Outcome::Open},
        {"eaten on arrival", Rule::Outnumbered, kFlock, {{0, 2}, {0}}, Outcome::Failed},
        {"all across", Rule::Outnumbered, kFlock, {{0, 1}, {0}, {2, 3}, {1}, {0, 1}}, Outcome::Solved},
        {"cabbage first", Rule::Unwatched, kMarket, {{2}}, Outcome::Failed},
        {"wolf first", Rule::Unwatched, kMarket, {{0}}, Outcome::Failed},
        {"the man leaves one seat", Rule::Unwatched, kMarket, {{1, 0}, {}}, Outcome::Open},
        {"all three left alone", Rule::Unwatched, kMarket, {{}}, Outcome::Open},
        {"the man keeps watch", Rule::Unwatched, kMarket, {{1}, {}, {0}}, Outcome::Open},
        {"until he leaves", Rule::Unwatched, kMarket, {{1}, {}, {0}, {}}, Outcome::Failed},
        {"seven crossings", Rule::Unwatched, kMarket, {{1}, {}, {2}, {1}, {0}, {}, {1}}, Outcome::Solved},
        {"no such rule", Rule{2}, kMarket, {{2}}, Outcome::Open},
    };
    for (const auto& play : cases) {
        oRiverCrossObject river;
        river.SetRule(play.rule);
        for (const Kind kind : play.kinds) river.Add(kind, {});
        for (const auto& trip : play.trips) {
            // A crosser who finds no seat just stays ashore. In "a third finds no seat" both
            // wolves cross and hen 2 remains; had she boarded as well, two wolves would outnumber
            // her over there.
            for (const int crosser : trip) river.Transfer(crosser);
            ASSERT_TRUE(river.Depart()) << play.name;
            while (river.Crossing()) river.Process(false);
            // Comes after the landing, once the raft has stopped; the outcome is read only when
            // all trips are done.
            river.KillChickens();
        }
        EXPECT_EQ(river.Failed(), play.outcome == Outcome::Failed) << play.name;
        EXPECT_EQ(river.Check(), play.outcome == Outcome::Solved) << play.name;
        EXPECT_EQ(river.Crossings(), std::ssize(play.trips)) << play.name;
    }
}

TEST_F(River, AfterAFailureOnlyARetryHelps) {
    StartPuzzle(game, 15);
    Ferry(game, {"cabbage"});
    EXPECT_EQ(RaftX(), 404);
    EXPECT_THAT(game.Sprites("/ani/river_fail.png"), Not(IsEmpty()));
    game.Screenshot("river_failed");
    // The sound follows in the tenth frame from here: nine frames pass without it, and one more
    // brings it.
    game.Frames(9);
    EXPECT_THAT(game.TakeSounds(), Not(Contains("SE_173")));
    game.Frames(1);
    EXPECT_THAT(game.TakeSounds(), Contains("SE_173"));

    // The raft already lies at the far side, so an unchanged x and the silence together show that
    // nothing set out.
    Ferry(game, {"cabbage"});
    EXPECT_EQ(RaftX(), 404);
    EXPECT_THAT(game.TakeSounds(), IsEmpty());

    TapCommand(game, Command::Retry);
    game.Frames(1);
    SampleSolutions().at(15)(game);
    EXPECT_TRUE(FinishPuzzle(game));
}

TEST_F(River, APassengerCanBeTakenOffAndAnEmptyRaftStays) {
    const auto hens = [&] { return game.Sprites("/ani/river_chicken.png"); };
    StartPuzzle(game, 14);
    const std::vector<Rect> ashore = hens();
    game.Drag(ashore[0].Center(), {300, 300});
    const Rect aboard = hens()[0];
    // The inner parentheses keep the macro from splitting the Rect at its commas.
    EXPECT_EQ(aboard, (Rect{224, 273, 60, 60}));
    game.Screenshot("river_afraid");

    game.Drag(aboard.Center(), {620, 300});  // the far bank is out of reach
    EXPECT_EQ(hens()[0], aboard);
    // Dropped on the near bank, the hen returns to exactly the place she came from, not to where
    // the pen let go.
    game.Drag(aboard.Center(), {120, 300});
    EXPECT_EQ(hens(), ashore);
    Ferry(game, {});
    EXPECT_EQ(RaftX(), 204);
}

}  // namespace
