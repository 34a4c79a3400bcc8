#pragma once

#include "src/script/master_object.h"
#include "src/story/bag/bag_status.h"
#include "src/widgets/button.h"

// The bag. It holds the journal, the save list, the memo pad and the options itself, and for everything
// else ends by writing the next mode.
class MainMenuObject final : public MasterObject {
public:
    MainMenuObject();
    ~MainMenuObject() override;

    void Do() override;

private:
    static void ShowBackground();
    void DrawAll();
    // Answers whether the bag is to close.
    bool HandleInput();
    bool ChoseAnotherScreen();
    void DoJournal();
    void DoSave();

    oButtonObject journalButton_;
    oButtonObject saveButton_;
    oButtonObject indexButton_;
    oButtonObject chartButton_;
    oButtonObject hotelButton_;
    oButtonObject pictureButton_;
    oButtonObject partsButton_;
    oButtonObject closeButton_;
    oButtonObject charmIcon_;
    oButtonObject memoIcon_;
    oButtonObject optionIcon_;
    oButtonObject returnIcon_;
    AnimationShellObject centerLine_;
    AnimationShellObject newMark_{"new_button.spr"};
    BagStatus status_;
    bool savedByHand_ = false;
};
