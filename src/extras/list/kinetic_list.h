#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "src/extras/list/flick_scroll_bar.h"
#include "src/fixed_vector.h"
#include "src/widgets/button.h"

// A flicked list on the main screen: its bar, its frame, the arrow buttons, and seven rows to tap. The entry
// in the band across the middle row is the chosen one. Entries count from 0. A screen that has one also has a
// ListWindow, and goes like this:
//
//     void DrawAll() {
//         list_.bar.Process();
//         list_.Draw([this](int entry, int y) { DrawRow(entry, y); });
//         list_.ProcessButtons();
//     }
//     // and after each frame
//     list_.FollowRowTaps();
//     list_.FollowArrows();
class KineticList {
public:
    static constexpr int kRows = 7;

    struct Look {
        // The frame's two halves hide the sprites of the rows that slide in and out.
        std::string_view frameUp = "wifi_play_u.spr";
        std::string_view frameUpAnimation;  // empty for the first
        Point2D frameUpAt = {99, 86};
        std::string_view frameDown = "wifi_play_d.spr";
        Point2D frameDownAt = {99, 472};
        // A row is drawn while its y is from the one to the other.
        int firstY = 94;
        int lastY = 494;
    };

    // Scrolling by rows runs frames of its own, in which `drawAll` draws the whole screen.
    KineticList(const Look& look, std::function<void()> drawAll);

    // Clears the main canvas, and draws the band, the rows and the frame.
    void Draw(const std::function<void(int entry, int y)>& drawRow);
    // The arrows and the rows.
    void ProcessButtons();

    // Brings a tapped row into the band, if the list is at rest.
    void FollowRowTaps();
    // Scrolls by a row while an arrow button or key is held.
    void FollowArrows();
    void ScrollUp();
    void ScrollDown();

    // What one of the seven rows shows, if anything.
    std::optional<int> EntryInRow(int row) const;
    // None in an empty list.
    std::optional<int> EntryInBand() const;

    oFlickScrollBarObject bar;  // SetMax tells it the number of entries

private:
    void Scroll(int pixelsPerFrame);
    void BringIntoBand(int entry);

    std::function<void()> drawAll_;
    int firstY_ = 0;
    int lastY_ = 0;
    AnimationShellObject frameDown_;
    AnimationShellObject frameUp_;
    oButtonObject upButton_;
    oButtonObject downButton_;
    FixedVector<oButtonObject, kRows> rowButtons_;
};

// One of the buttons of "jiten_btn.spr" below a list.
oButtonObject ListButton(int x, std::string_view name, int clickSound = 0, bool backKey = false);
