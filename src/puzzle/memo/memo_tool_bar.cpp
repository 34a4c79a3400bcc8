/*
 * Draws the memo's tool bar with its pop-up menus, and turns touches into a current tool and a
 * chosen item. The tool's number, which is the value of MemoTool, indexes the table of looks, the
 * menu sheets and the stored selections alike. Touch tests and drawing take their cells from the
 * same two functions, so they agree as long as Draw's slide is zero; the slide moves the picture
 * and not the touch areas.
 */
#include "src/puzzle/memo/memo_tool_bar.h"

#include <algorithm>

#include "src/core.h"
#include "src/puzzle/memo/memo_canvas.h"

namespace {

struct Menu {
    std::string_view sheet;
    Point2D at;     // y counts from the bar
    Point2D inset;  // of the first item
    int items = 0;
    int perRow = 1;
};

struct ToolLook {
    std::string_view icon;
    bool sized = false;  // the icon shows the chosen size
    Menu menu;
};

// The order must follow MemoTool, because tool numbers are cast to and from it. An entry without a
// menu keeps zero items, which stops both the loading of a sheet and the opening of a menu.
constexpr ToolLook kTools[] = {
    {"pen", true, {"memo_pen_menu.spr", {80, -130}, {26, 28}, 2, 2}},
    {"fill"},
    {"stamp", false, {"memo_stamp_menu.spr", {164, -190}, {30, 30}, MemoCanvas::kStampCount, 4}},
    {"palette", false, {"memo_palette_menu.spr", {116, -250}, {30, 30}, 15, 5}},
    {"eraser", true, {"memo_eraser_menu.spr", {410, -124}, {30, 30}, 2, 2}},
    {"del"},
};

constexpr int kBarHeight = 104;
constexpr int kLowestBarY = 1119;
constexpr int kBarRim = 11;
constexpr int kFirstToolX = 84;
constexpr int kToolSize = 100;
constexpr Rect kToolSwatch = {20, 20, 60, 60};
constexpr Point2D kItemSize = {96, 60};
constexpr Rect kItemSwatch = {20, 5, 56, 45};

// From a lower screen edge of 1223 on, the cap holds the bar at 1119.
int BarY() { return std::min(GetUnderScreen(kMainScreen) - kBarHeight, kLowestBarY); }

Rect ToolCell(int tool, int barY) { return {kFirstToolX + kToolSize * tool, barY, kToolSize, kToolSize}; }

Rect ItemCell(const Menu& menu, int item, int barY) {
    const Point2D first = menu.at + menu.inset;
    // Items run across, then down. Item 6 of the stamp menu, at 4 per row, falls in column 2 of
    // row 1: x is 164 + 30 + 2 * 96 = 386, and y is barY - 190 + 30 + 60 = barY - 100.
    return {first.x + item % menu.perRow * kItemSize.x, barY + first.y + item / menu.perRow * kItemSize.y,
            kItemSize.x, kItemSize.y};
}

}  // namespace

MemoToolBar::MemoToolBar() {
    for (int tool = 0; tool < kToolCount; ++tool) {
        if (kTools[tool].menu.items > 0) menus_[tool].Load(kTools[tool].menu.sheet);
    }
}

uint8_t MemoToolBar::Color() const {
    // Index 0 is the transparent one, so the 15 palette items stand for 1 to 15, which still fits
    // the half byte that a packed pixel has.
    return static_cast<uint8_t>(selection_[static_cast<int>(MemoTool::Palette)] + 1);
}

std::optional<MemoTool> MemoToolBar::TouchedTool() const {
    for (int tool = 0; tool < kToolCount; ++tool) {
        if (pen.InArea(ToolCell(tool, BarY()))) return static_cast<MemoTool>(tool);
    }
    return std::nullopt;
}

void MemoToolBar::SelectTool(MemoTool tool) {
    if (menuOpen_ && tool == tool_) return CloseMenu();
    tool_ = tool;
    // Choosing a tool without a menu also closes the menu of the tool before it.
    menuOpen_ = kTools[static_cast<int>(tool)].menu.items > 0;
    sound.PlaySound(kSoundSwitchOn);
}

void MemoToolBar::TouchMenu() {
    const int tool = static_cast<int>(tool_);
    const Menu& menu = kTools[tool].menu;
    for (int item = 0; item < menu.items; ++item) {
        if (pen.InArea(ItemCell(menu, item, BarY()))) {
            // The menu stays open after a choice; a touch that hits no item closes it.
            selection_[tool] = item;
            return sound.PlaySound(kSoundSwitchOn);
        }
    }
    CloseMenu();
}

void MemoToolBar::Draw(int slide) {
    const int barY = BarY() + slide;
    toolBar_.Select("memo_btn_bar");
    toolBar_.PlayAt({0, barY - kBarRim});
    for (int tool = 0; tool < kToolCount; ++tool) DrawIcon(tool, ToolCell(tool, barY).Origin());
    if (menuOpen_) DrawMenu(barY);
}

void MemoToolBar::DrawIcon(int tool, Point2D at) {
    const ToolLook& look = kTools[tool];
    // The size letter goes into the animation's name: the current pen in its first size is
    // "memo_btn_penA_1", an idle fill tool "memo_btn_fill_0".
    const std::string_view size = !look.sized ? "" : selection_[tool] == 0 ? "A" : "B";
    DrawSwatch(kToolSwatch + at);
    toolBar_.Select(Format("memo_btn_%s%s_%d", look.icon, size, tool == static_cast<int>(tool_) ? 1 : 0));
    toolBar_.PlayAt(at);
}

void MemoToolBar::DrawMenu(int barY) {
    const Menu& menu = kTools[static_cast<int>(tool_)].menu;
    AnimationShellObject& picture = menus_[static_cast<int>(tool_)];
    picture.Select(1);
    picture.PlayAt(menu.at + Point2D{0, barY});

    // After the menu's frame, each item has an animation of its own and one for when it is chosen.
    for (int item = 0; item < menu.items; ++item) {
        const Point2D at = ItemCell(menu, item, barY).Origin();
        DrawSwatch(kItemSwatch + at);
        // Item 1 uses animation 4, or 5 when it is the chosen one.
        picture.Select(2 * item + (item == Selection() ? 3 : 2));
        picture.PlayAt(at);
    }
}

// The drawing colour, which shows through the holes in the icons.
void MemoToolBar::DrawSwatch(Rect area) const {
    const Rgba color = MemoCanvas::PaletteColor(Color());
    draw.DrawBox2(area, rgb16(color.r, color.g, color.b));
}
