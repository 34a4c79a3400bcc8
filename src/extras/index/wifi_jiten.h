#pragma once

#include "src/extras/index/puzzle_titles.h"
#include "src/extras/list/kinetic_list.h"
#include "src/extras/list/list_window.h"
#include "src/state/weekly_list.h"
#include "src/text/text_layout_cache.h"
#include "src/widgets/menu_scene.h"

// Makes the weekly list forget the row on which it was left.
void ResetWifiJiten();

// The weekly puzzles with their dates. Any of them can be played.
class WifiJitenObject {
public:
    WifiJitenObject();

    void Do();

private:
    void DrawAll();
    void DrawRow(const WeeklyList::Entry& entry, int y);
    void DrawXO(int puzzle, Point2D at);

    // True when the player leaves.
    bool FollowInput();
    // Follows the entry in the band, while the list rests.
    void FollowBand();
    void Select(int entry);
    void Play();

    MenuScene scene_;
    ListWindow window_;
    PuzzleTitles titles_;
    KineticList list_{{}, [this] { DrawAll(); }};
    oButtonObject playButton_;
    oButtonObject closeButton_;
    AnimationShellObject listDigits_{"jiten_num.spr"};
    AnimationName solvedMark_{listDigits_, "o"};
    AnimationName unsolvedMark_{listDigits_, "x"};
    AnimationName dot_{listDigits_, "dot"};
    TextLayoutCache rowTitles_;
    int selected_ = 0;     // a puzzle; 0 for none
    int lastCentre_ = -1;  // the puzzle in the band when the list last rested
};
