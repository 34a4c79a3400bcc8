// What the tests of the engine core share.
#pragma once

#include <vector>

#include "src/core.h"
#include "tests/harness/harness.h"
#include "tools/formats/sheet_file.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// What is queued on a screen of the current layer, in drawing order.
template <typename Primitive = SpritePrimitive>
std::vector<Primitive> Queued(Screen screen = kMainScreen) {
    std::vector<Primitive> found;
    for (int priority = kPriorityCount - 1; priority >= 0; --priority) {
        for (const PRIMITIVE& primitive : G2_GetDrawList(screen, priority)) {
            if (const auto* match = std::get_if<Primitive>(&primitive)) found.push_back(*match);
        }
    }
    return found;
}

inline Rect Whole(RectF area) { return {ToInt(area.x), ToInt(area.y), ToInt(area.w), ToInt(area.h)}; }

// A sheet whose cells are 40 by 20 and show their number as their u. Each animation holds the cell of its
// own number.
inline SheetFile StillSheet(const std::vector<std::string>& animations) {
    SheetFile sheet;
    sheet.cells.push_back({0, 0, 40, 20});
    for (const std::string& name : animations) {
        const auto number = static_cast<uint16_t>(sheet.cells.size());
        sheet.cells.push_back({number, 0, 40, 20});
        sheet.animations.push_back({name, {{.cell = number, .duration = SheetFile::kHold}}});
    }
    return sheet;
}

// The numbers of the queued cells of such sheets.
inline std::vector<int> QueuedCells(Screen screen = kMainScreen) {
    std::vector<int> cells;
    for (const SpritePrimitive& sprite : Queued(screen)) cells.push_back(sprite.source.x);
    return cells;
}

class CoreTest : public testing::Test {
protected:
    void WriteSheet(const std::string& name, const SheetFile& sheet) {
        game.WriteFile("/ani/" + name + ".spr", EncodeSheet(sheet));
        game.MayLack(name + ".png");
    }

    // Runs frames for the rest of the test.
    void Loop(std::function<void()> drawFrame = [] {}) {
        game.Start([drawFrame] {
            for (;;) RunFrame(drawFrame);
        });
    }

    Harness game;
};
