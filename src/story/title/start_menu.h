#pragma once

#include "src/widgets/button.h"

// The start menu's pictures and buttons: the drive across the lower screen, and the logo and two icons on
// the upper one. It is made while both screens are in view.
class StartMenu {
public:
    enum class Choice { None, Start, Options, Account, Repair, Bonus, Continue };

    StartMenu();

    // The backgrounds, in motion.
    void ShowBG();
    // Around another screen that takes the menu's place. Resuming fades in.
    void SuspendBG();
    void ResumeBG();

    // Fits the account icon's touch area to the account's rank.
    void SetUpAccountIcon();

    // One frame, which also processes the buttons.
    void DrawAll();
    void DrawSubLogo() { subLogo_.Play(); }
    Choice ClickedChoice();

private:
    void DrawAccountIcon();

    oButtonObject startButton_;
    oButtonObject continueButton_;
    oButtonObject bonusButton_;
    oButtonObject repairButton_;
    AnimationShellObject car_;
    AnimationShellOBJObject subLogo_;
    AnimationShellObject middlewareLogo_{"criware.spr"};
    AnimationShellObject noticeLogo_{"copyright.spr"};
    AnimationShellOBJObject optionIcon_;
    oButtonObject optionArea_;
    AnimationShellOBJObject accountIcon_;
    oButtonObject accountArea_;
};
