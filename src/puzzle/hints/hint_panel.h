#pragma once

#include <array>

#include "src/fixed_vector.h"
#include "src/state/puzzle_status.h"
#include "src/text/rubi.h"
#include "src/widgets/button.h"

// The current puzzle's three hints, bought one after the other with hint coins. It shows on the current
// layer, inside a puzzle or on its own after a wrong answer; its owner runs the frames.
class HintPanel {
public:
    struct Options {
        bool lowerCurrentTab = false;
        size_t textSize = 0;  // longer hints are cut
    };

    explicit HintPanel(Options options);

    // Type 0 stands for the hint's own place, from 1. The type chooses the picture, and which purchase
    // reveals the text.
    void AddHint(int type) { hintTypes_.Add(static_cast<uint8_t>(type)); }
    bool HasHints() const { return !hintTypes_.empty(); }

    // Shows the first hint that is not bought yet.
    void Open();
    // Shows the first hint for nothing, as weekly puzzles do.
    void OpenFree();

    // One frame's drawing.
    void DrawAll();
    // One frame's input. True when the player leaves.
    bool HandleInput();

    // Removes the picture and the text.
    void Close();

private:
    bool Revealed(int hint) const;
    bool OnSale() const;
    void SetupHintScreen();
    void ShowText(bool revealed);
    void Buy();
    void DrawTabs();
    void DrawHintCoinNumber();

    Options options_;
    FixedVector<uint8_t, kHintsPerPuzzle> hintTypes_;
    int currentHint_ = 0;
    bool free_ = false;
    std::array<oButtonObject, kHintsPerPuzzle> hintTabs_;
    oButtonObject okButton_;
    oButtonObject cancelButton_;
    oButtonObject backButton_;
    AnimationShellObject coinDigits_{"hint_num.spr"};
    CRubi rubi_;
};
