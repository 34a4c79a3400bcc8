#pragma once

// The staff roll's pages, which scroll up the main screen. Two planes take turns: when a page has left at
// the top, its plane receives the one after next.
class CreditPages {
public:
    static constexpr int kLastPage = 32;

    // Loads the first two.
    void Start();
    // Moves both planes to where the pages are.
    void Place() const;
    // One step. False, once the last page is loaded, ends the roll.
    bool Scroll();

    int BottomPage() const { return bottomPage_; }

private:
    void LoadBottom();

    int bottomPage_ = 2;
    int scroll_ = 0;         // pixels
    bool nextOnBG3_ = true;  // which therefore holds the upper page
};
