/*
 * Converts the cells, posts or ring numbers of a board into pixels and plays them as strokes,
 * drags and taps. The static SampleSolution objects hold a puzzle's answer as data and feed it to
 * the helpers in order, and Lines builds such a solution from paths alone. The connect and sliding
 * boards end without the judge button, whereas the cut and tile boards need it.
 */
#include "tests/solutions/grids.h"

#include "tests/solutions/puzzle_play.h"

// The corners must not be empty. Cells lie 20 pixels apart, so {15, 6} becomes {504, 194}.
void DrawRoute(Harness& game, const std::vector<Point2D>& corners) {
    const auto pixel = [](Point2D cell) { return Point2D{204 + cell.x * 20, 74 + cell.y * 20}; };
    game.Press(pixel(corners.front()));
    for (const Point2D corner : corners) {
        game.Move(pixel(corner));
        // The longest leg below is 15 cells, so the head has reached each corner before the pen
        // turns.
        game.Frames(19);  // the head catches up by a cell a frame
    }
}

void Cut(Harness& game, const std::vector<Point2D>& posts) {
    std::vector<Point2D> path;
    for (const Point2D post : posts) path.push_back(post + Point2D{3, 3});
    game.Stroke(path, 12);
}

void DragCrate(Harness& game, const std::vector<Point2D>& cells) {
    std::vector<Point2D> path;
    for (const Point2D cell : cells) path.push_back({204 + cell.x * 90, 175 + cell.y * 90});
    game.Stroke(path, 12);
    game.Frames(10);
}

void HangFloats(Harness& game, const std::vector<int>& rings) {
    // Ring 0 is the top of a triangle and the numbers run clockwise, with 2 and 4 at the lower
    // corners. An entry outside 0 to 5 would read past the array.
    constexpr Point2D kRings[] = {{384, 90}, {464, 185}, {544, 280}, {384, 280}, {224, 280}, {304, 185}};
    for (int tile = 0; tile < std::ssize(rings); ++tile) {
        game.Drag({144 + tile * 96, 410}, kRings[rings[tile]]);
    }
}

namespace {

using Paths = std::vector<std::vector<Point2D>>;

const SampleSolution kSaltPans(41, [](Harness& game) {
    for (const auto& route : Paths{{{9, 0}, {0, 0}, {0, 9}, {6, 9}, {6, 6}, {15, 6}, {15, 18}, {12, 18}},
                                   {{3, 6}, {3, 3}, {18, 3}, {18, 18}},
                                   {{12, 9}, {12, 15}, {6, 15}, {6, 18}},
                                   {{9, 9}, {9, 12}, {0, 12}, {0, 18}}}) {
        DrawRoute(game, route);
        // Ends this line, so that the next press starts another.
        game.Release();
    }
});

const SampleSolution kTwinsField(79, [](Harness& game) {
    Cut(game, {{260, 100}, {260, 180}, {340, 180}, {340, 260}, {420, 260}, {420, 340}});
    TapCommand(game, Command::Judge);
});

// A line of its own for every leg of the paths.
Solution Lines(Paths paths) {
    // The paths are copied into the closure, because it is stored and runs after this call has
    // returned.
    return [paths](Harness& game) {
        for (const auto& path : paths) {
            for (size_t leg = 1; leg < path.size(); ++leg) Cut(game, {path[leg - 1], path[leg]});
        }
        TapCommand(game, Command::Judge);
    };
}

// Three lines that cross in three different points divide the field into seven parts.
const SampleSolution kSevenGeese(
    70, Lines({{{260, 80}, {260, 440}}, {{620, 200}, {140, 200}}, {{140, 440}, {500, 80}}}));

const SampleSolution kOysterBeds(65, Lines({{{170, 90}, {310, 160}, {240, 300}, {100, 230}, {170, 90}},
                                            {{310, 230}, {170, 300}, {240, 440}, {380, 370}, {310, 230}},
                                            {{450, 230}, {520, 370}, {380, 440}, {310, 300}, {450, 230}}}));

const SampleSolution kPlankByPlank(8, Lines({{{170, 120}, {310, 120}, {450, 120}, {590, 120}, {590, 260}},
                                             {{310, 120}, {310, 260}, {450, 260}, {450, 400}},
                                             {{170, 260}, {170, 400}, {310, 400}, {450, 400}, {590, 400}}}));

const SampleSolution kHalfASail(3, Lines({{{540, 100}, {300, 420}}}));

const SampleSolution kMailBoat(42, [](Harness& game) {
    // The cell at the end of the boat that is pushed.
    for (const Point2D cell :
         {Point2D{3, 3}, {2, 3}, {2, 4}, {4, 5}, {2, 4}, {3, 3}, {5, 2}, {4, 2}, {2, 1}, {1, 2}}) {
        game.Tap({174 + cell.x * 60, 130 + cell.y * 60});
        game.Frames(75);
    }
});

const SampleSolution kWrongStoreroom(25, [](Harness& game) {
    // The order counts: the first path empties {0, 1}, which the second then fills.
    for (const auto& path : Paths{{{0, 1}, {0, 0}},
                                  {{0, 2}, {0, 1}},
                                  {{3, 1}, {3, 0}},
                                  {{4, 1}, {4, 2}, {3, 2}, {2, 2}, {1, 2}, {0, 2}},
                                  {{4, 0}, {4, 1}, {4, 2}, {3, 2}, {2, 2}},
                                  {{1, 0}, {1, 1}},
                                  {{3, 0}, {3, 1}},
                                  {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}},
                                  {{0, 1}, {0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}},
                                  {{0, 2}, {0, 1}},
                                  {{1, 1}, {1, 0}},
                                  {{2, 2}, {1, 2}, {0, 2}}}) {
        DragCrate(game, path);
    }
});

// Counting the floats from 1, each side of the triangle adds up to 10: 3 + 6 + 1, 1 + 4 + 5 and 5
// + 2 + 3.
const SampleSolution kSixFloats(80, [](Harness& game) {
    HangFloats(game, {2, 5, 0, 3, 4, 1});
    TapCommand(game, Command::Judge);
});

const SampleSolution kFallenSign(10, [](Harness& game) {
    constexpr int kTrays[] = {4, 2, 3, 5, 0, 1};
    constexpr int kTurns[] = {1, 3, 0, 2, 1, 2};
    for (int tile = 0; tile < 6; ++tile) {
        const int x = 274 + tile % 3 * 110;
        // Trays 0 to 2 stand on the left and 3 to 5 on the right: tile 0 comes from tray 4, at
        // {629, 250}, and goes to {274, 195}.
        game.Drag({kTrays[tile] < 3 ? 139 : 629, 130 + kTrays[tile] % 3 * 120}, {x, 195 + tile / 3 * 110});
        // Turned only once it is in place, by taps above the upper row or below the lower one.
        for (int turn = 0; turn < kTurns[tile]; ++turn) game.Tap({x, tile < 3 ? 98 : 402});
    }
    TapCommand(game, Command::Judge);
});

}  // namespace
