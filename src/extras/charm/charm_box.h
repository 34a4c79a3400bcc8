#pragma once

#include "src/extras/charm/charm_card.h"
#include "src/fixed_vector.h"
#include "src/widgets/button.h"
#include "src/widgets/menu_scene.h"

// The collection of charms, a page at a time. In Japanese it also leads to the tag reader.
class CharmBoxObject {
public:
    CharmBoxObject();
    void Do();

private:
    static constexpr int kCells = 17;
    static constexpr int kPages = CharmCard::kCharmsInBox / kCells;

    void DrawAll();
    void DrawCells();
    void DrawPageNum();
    // Answers whether to leave.
    bool HandleInput();
    void Select(int charm);
    int CharmIn(int cell) const { return page_ * kCells + cell + 1; }

    MenuScene scene_;
    FixedVector<oButtonObject, kCells> cells_;
    oButtonObject closeButton_;
    oButtonObject readButton_;
    oButtonObject prevButton_;
    oButtonObject nextButton_;
    AnimationShellObject cellCharm_{"room_tobjp.spr"};
    AnimationShellObject cellCursor_{"charmbox_cursol.spr", {}, "1"};
    AnimationShellObject head_{"charmbox_parts.spr", {}, "head"};
    AnimationShellObject pageDigits_{"status_number.spr"};
    CharmCard card_;
    int page_ = 0;
};
