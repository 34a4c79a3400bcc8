#pragma once

#include "src/extras/account/cloud_copy.h"
#include "src/widgets/dialog.h"
#include "src/widgets/slot_list.h"

// The cloud save: shows the server's games above the device's, and copies one set over the other.
class oSaveDataUploadObject {
public:
    // `fromStart` makes it the quiet offer to a newly linked device, which never replaces a game.
    oSaveDataUploadObject(bool downloadMode, bool fromStart);
    // Puts the normal view back.
    ~oSaveDataUploadObject();

    // Leaves the screens faded out, unless it never got as far as showing the games.
    void Process();

private:
    // Fetches the server's copy, and answers whether there is reason to go on.
    bool Begin();
    void Transfer();
    bool DoDownload();
    bool DoSave() { return server_.TakeOver(); }
    bool DoUpload();

    void LoadBG();
    void DrawText();
    void DrawAll();
    // The device's, then the server's.
    std::array<SlotList, 2> Lists() const;

    bool downloadMode_ = false;
    bool fromStart_ = false;
    CloudCopy server_;
    oDialogObject infoDialog_{DialogSize::Large};
    oDialogObject errorDialog_{DialogSize::Medium};
    oDialogObject doneDialog_{DialogSize::Small};
    oButtonObject closeButton_;
    oButtonObject commandButton_;
    AnimationShellObject cursor_;
    SlotFigures figures_;
    AnimationShellObject saveIcon_{"save_icon.spr"};
};
