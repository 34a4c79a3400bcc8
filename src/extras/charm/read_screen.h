#pragma once

#include "src/extras/charm/charm_tag.h"
#include "src/extras/charm/read_window.h"
#include "src/widgets/menu_scene.h"

// Reads charm tags, with the phone or with the touch accessory. Leads to the history or back to the box.
class NFCReadObject {
public:
    NFCReadObject();
    ~NFCReadObject();
    void Do();

private:
    struct Reading {
        TagState state = TagState::Idle;
        int charm = 0;
    };

    void DrawAll();
    // Answers whether to leave.
    bool HandleInput();
    oButtonObject& MethodButton();

    void DoNFC();
    Reading DoNFCRead();
    void DoK7TOUCH();
    Reading DoK7TOUCHRead();
    // Runs a frame of the reading window, and answers whether the player has given up.
    bool CancelledInFrame();
    Reading FinishReading(TagState state);

    void DoResult(Reading reading);
    void ReceiveCharm(int charm);
    void DoCharmDialog(int charm);
    void ShowSaved();

    MenuScene scene_;
    oButtonObject closeButton_;
    oButtonObject readButton_;
    oButtonObject historyButton_;
    oButtonObject toAccessoryButton_;
    oButtonObject toPhoneButton_;
    AnimationShellObject panel_;
    AnimationShellObject methodInfo_;
    AnimationShellObject bigCharm_;
    oDialogObject messageDialog_{DialogSize::Large};
    oNFCWindowObject readWindow_;
    TagMethod method_ = TagMethod::Phone;
    bool historyChosen_ = false;
};
