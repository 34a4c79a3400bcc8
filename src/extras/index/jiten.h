#pragma once

#include "src/extras/index/puzzle_card.h"
#include "src/extras/index/puzzle_titles.h"
#include "src/extras/list/kinetic_list.h"
#include "src/extras/list/list_window.h"
#include "src/graphics/sprite_replay.h"
#include "src/state/puzzle_numbers.h"
#include "src/text/text_layout_cache.h"
#include "src/widgets/menu_scene.h"

// The index opens where it was left, so that it keeps its place over a replay. This makes it forget.
void ResetJiten();

// The puzzle index: every puzzle met so far, or only the favourites. A solved one can be played again.
class JitenObject {
public:
    JitenObject();

    void Do();

private:
    // One of the two tabs.
    struct View {
        View(std::string_view header, JitenObject& screen);

        // Takes the numbered puzzles that pass the test, in the order of their numbers.
        void Fill(bool (*listed)(int puzzle));
        // 0 in an empty list.
        int PuzzleInBand() const;

        KineticList list;
        FixedVector<int, kNumberedPuzzles> puzzles;
        int remembered = 0;  // the puzzle on which it last came to rest
    };

    // What a row's sprites depend on beside its height.
    struct RowSprites {
        int number = 0;
        const AnimationName* mark = nullptr;
        const AnimationName* star = nullptr;
        Rgb555 tint = kWhite;
        bool mirror = false;
        bool clip = false;

        bool operator==(const RowSprites&) const = default;
    };

    View& Shown();
    void DrawAll();
    void DrawRow(int puzzle, int y);
    void DrawRowSprites(const RowSprites& look, Point2D row);
    // True when every animation of the row has a single frame, so that its sprites can be queued again.
    bool IsStill(const RowSprites& look) const;
    // Before the handles draw again, and after the rows.
    void SettleRowHandles();

    // True when the player leaves.
    bool FollowInput();
    void FollowTabs();
    void OpenFavourites();
    void FollowStars();
    void FollowBand(int puzzle);
    void SelectPuzzle(int puzzle);
    bool CanPlay() const;
    void Replay();

    MenuScene scene_;
    ListWindow window_;
    PuzzleTitles titles_;
    PuzzleCard card_;
    View all_{"all", *this};
    View favourites_{"favo", *this};

    oButtonObject closeButton_;
    oButtonObject playButton_;
    oButtonObject allTab_;
    oButtonObject favTab_;
    FixedVector<oButtonObject, KineticList::kRows> favButtons_;
    AnimationShellObject starSprite_{"jiten_btn.spr"};
    AnimationShellObject listDigits_{"jiten_num.spr"};
    // Found once by name, for every row of every frame.
    AnimationName starOn_{starSprite_, "fav_on"};
    AnimationName starOff_{starSprite_, "fav_off"};
    AnimationName solvedMark_{listDigits_, "o"};
    AnimationName unsolvedMark_{listDigits_, "x"};
    TextLayoutCache rowTitles_;
    SpriteReplay<RowSprites> rowSprites_;
    std::optional<std::pair<RowSprites, Point2D>> handlesOwed_;  // by the rows queued again

    int selection_ = 0;          // the puzzle in the band, moving or not; 0 for none
    int lastCentre_ = -1;        // the same when a list last rested
    bool favNeedsReset_ = true;  // the favourites next open at their first entry
};
