/*
 * Turns moves on a board into drags and taps, either by computing pixels from a position or by
 * reading where the sprites stand now. Static SampleSolution objects register one lambda under
 * each puzzle id, which chains these moves. Ferry, LightGroup and Pour wait until their animation
 * is over, because the next move reads the sprites afresh.
 */
#include "tests/solutions/boards.h"

#include <algorithm>

#include "src/core.h"

// Queens.

Point2D QueenSquare(int size, Point2D square) {
    // Squares are 50 pixels apart and the board grows evenly around a fixed centre: at size 6, {1,
    // 3} lies at {234, 300}.
    return {304 - 25 * size + 50 * square.x + 30, 270 - 25 * size + 50 * square.y + 30};
}

void PlaceQueens(Harness& game, int size, std::initializer_list<Point2D> squares) {
    int queen = 0;
    for (const Point2D square : squares) {
        game.Drag({587 + 58 * (queen % 2), 217 + 56 * (queen / 2)}, QueenSquare(size, square));
        ++queen;
    }
}

// These leave just column 0 and row 1 open, where a sixth queen at {0, 1} is attacked by none.
const SampleSolution kSixQueens(45, [](Harness& game) {
    PlaceQueens(game, 6, {{1, 3}, {2, 5}, {3, 0}, {4, 2}, {5, 4}});
    TapCommand(game, Command::Judge);
});

// Three are enough to cover all 25 squares: the four outside their rows and columns, such as {4,
// 4}, lie on their diagonals.
const SampleSolution kNightWatch(84, [](Harness& game) {
    PlaceQueens(game, 5, {{0, 0}, {3, 1}, {2, 3}});
    TapCommand(game, Command::Judge);
});

// The river.

void Ferry(Harness& game, std::initializer_list<std::string_view> passengers) {
    constexpr int kCrossingFrames = 41;
    const Rect raft = game.Sprites("/ani/river_raft.png").at(0);
    const auto waits = [&](Rect crosser) {
        return raft.x < 300 ? crosser.x < raft.x : crosser.x > raft.x + raft.w;
    };
    for (const std::string_view kind : passengers) {
        // Read again for each passenger, since the last drag moved one. A kind with nobody waiting
        // is passed over.
        const std::vector<Rect> all = game.Sprites(Format("/ani/river_%s.png", kind));
        const auto next = std::ranges::find_if(all, waits);
        if (next != all.end()) game.Drag(next->Center(), raft.Center());
    }
    game.Tap(raft.Center() + Point2D{0, raft.h / 4});
    // The next call tells the banks apart by the raft's place, so the crossing must be over.
    game.Frames(kCrossingFrames);
}

const SampleSolution kWolvesAndHens(14, [](Harness& game) {
    for (int wolf = 0; wolf < 2; ++wolf) {
        Ferry(game, {"wolf", "wolf"});
        Ferry(game, {"wolf"});
    }
    Ferry(game, {"chicken", "chicken"});
    Ferry(game, {"chicken", "wolf"});
    Ferry(game, {"chicken", "chicken"});
    for (int wolf = 0; wolf < 2; ++wolf) {
        Ferry(game, {"wolf"});
        Ferry(game, {"wolf", "wolf"});
    }
});

const SampleSolution kMarketDay(15, [](Harness& game) {
    Ferry(game, {"sheep"});
    Ferry(game, {});
    Ferry(game, {"wolf"});
    Ferry(game, {"sheep"});
    Ferry(game, {"cabbage"});
    Ferry(game, {});
    Ferry(game, {"sheep"});
});

// The balance.

namespace {

constexpr int kWeighingFrames = 44;

Point2D ShelfPlace(int place) { return {113 + 40 * place, 452}; }

// Weighs the first two of three equal groups of places, and answers the first place of the light group.
int LightGroup(Harness& game, int first, int group) {
    for (int weight = 0; weight < 2 * group; ++weight) {
        MoveWeight(game, first + weight, weight < group ? kLeftPlate : kRightPlate);
    }
    game.Tap(kWeighButton);
    game.Frames(kWeighingFrames);
    const int lower = LeftPlateLowerBy(game);

    // Each goes back to its place: the leftmost on the plates is the first.
    for (int weight = 0; weight < 2 * group; ++weight) {
        std::vector<Rect> weighed = game.Sprites("/ani/weights.png");
        std::erase_if(weighed, [](Rect area) { return area.y > 300; });
        game.Drag(std::ranges::min(weighed, {}, &Rect::x).Center(),
                  ShelfPlace(first + weight) + Point2D{10, 0});
    }
    game.Frames(kWeighingFrames);
    // The plate that rises holds the light group, and balance means the group left on the shelf:
    // first 3, group 1 and balance give place 5.
    return first + group * (lower < 0 ? 0 : lower > 0 ? 1 : 2);
}

}  // namespace

void MoveWeight(Harness& game, int place, Point2D to) { game.Drag(ShelfPlace(place), to); }

int LeftPlateLowerBy(Harness& game) {
    const std::vector<Rect> parts = game.Sprites("/ani/scale.png");  // the beam, then the plates
    return parts.at(1).y - parts.at(2).y;
}

// Nine places need two weighings: threes first, then single weights from the light three.
int FindLightWeight(Harness& game) { return LightGroup(game, LightGroup(game, 0, 3), 1); }

const SampleSolution kHollowWeight(9, [](Harness& game) {
    MoveWeight(game, FindLightWeight(game), kAnswerPlace);
    TapCommand(game, Command::Judge);
});

// Cups.

void Pour(Harness& game, int from, int to) {
    constexpr int kLiftFrames = 10;
    const auto jugs = [&] { return game.Sprites("/ani/q2_jugs.png"); };
    const std::vector<Rect> atRest = jugs();
    game.Tap(atRest.at(from).Center());
    game.Frames(kLiftFrames);
    game.Tap(atRest.at(to).Center());
    // The lifted cup is back when all positions match the first reading, so the lift must have
    // begun before this is asked.
    game.WaitUntil([&] { return jugs() == atRest; });
    game.Frames(1);
}

// With the classic cups of 8, 5 and 3 and the first one full, this ends at 4, 4 and 0.
const SampleSolution kFairShares(2, [](Harness& game) {
    for (const auto& [from, to] : {std::pair{0, 1}, {1, 2}, {2, 0}, {1, 2}, {0, 1}, {1, 2}, {2, 0}}) {
        Pour(game, from, to);
    }
});

// Tracing.

std::vector<Point2D> CrabLoop() {
    return {{120, 110}, {260, 110}, {384, 280}, {508, 110}, {640, 110},
            {640, 200}, {440, 420}, {328, 420}, {120, 200}, {120, 110}};
}

const SampleSolution kFiftyCrabs(96, [](Harness& game) {
    game.Stroke(CrabLoop());
    TapCommand(game, Command::Judge);
});
