#pragma once

#include "src/fixed_vector.h"
#include "src/text/rubi.h"
#include "src/widgets/button.h"

// The story so far: a list of the entries' titles below, and the chosen entry above. Entries count from 1.
class StoryJournal {
public:
    StoryJournal();

    // From dark screens, until the player closes it.
    void Do();

private:
    static constexpr int kRows = 6;

    static int PageOf(int entry) { return (entry - 1) / kRows; }
    static int FirstEntryOf(int page) { return page * kRows + 1; }
    int PageCount() const { return PageOf(entryCount_) + 1; }
    // On the page that shows.
    int RowsInUse() const;

    void Open();
    void DrawAll();
    void WriteTitles();
    void HandleInput();
    void TurnPage(int step);
    void HandleSwipe();
    void Show(int entry);

    int entryCount_ = 0;
    int selected_ = 1;
    bool reading_ = false;  // the selected entry shows
    oButtonObject closeButton_;
    oButtonObject nextButton_;
    oButtonObject previousButton_;
    FixedVector<oButtonObject, kRows> rows_;
    AnimationShellObject rowIcon_{"story_gfx.spr"};
    AnimationShellObject pageDigits_{"artmode_num.spr"};
    CRubi rubi_;
};

// Takes the bag's mark off the journal once no entry is new.
void RefreshNewMemoMark();
