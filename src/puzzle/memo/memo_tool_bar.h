#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "src/graphics/animation_shell.h"

enum class MemoTool { Pen, Fill, Stamp, Palette, Eraser, ClearAll };

// The memo's row of tools with their menus, and what is chosen in them.
class MemoToolBar {
public:
    MemoToolBar();

    MemoTool Tool() const { return tool_; }
    // The size of the pen or the eraser (0 or 1), or the stamp.
    int Selection() const { return selection_[static_cast<int>(tool_)]; }
    // A palette index.
    uint8_t Color() const;
    bool MenuOpen() const { return menuOpen_; }

    // The tool on which the touch began.
    std::optional<MemoTool> TouchedTool() const;
    // Makes it current and opens its menu, or closes that menu if it is open.
    void SelectTool(MemoTool tool);
    // Chooses the item on which the touch began, or closes the menu.
    void TouchMenu();
    void CloseMenu() { menuOpen_ = false; }

    // `slide` pixels below its place.
    void Draw(int slide);

private:
    static constexpr int kToolCount = 6;

    void DrawIcon(int tool, Point2D at);
    void DrawMenu(int barY);
    void DrawSwatch(Rect area) const;

    AnimationShellObject toolBar_{"memo_btn.spr"};
    std::array<AnimationShellObject, kToolCount> menus_;
    MemoTool tool_ = MemoTool::Pen;
    std::array<int, kToolCount> selection_{};
    bool menuOpen_ = false;
};
