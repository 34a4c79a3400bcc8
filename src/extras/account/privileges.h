#pragma once

#include "src/extras/charm/points_list.h"
#include "src/widgets/dialog.h"

// The gifts of charm points that the account's rank has unlocked. Each game may claim each of them once.
class K7IDPrivilegeObject final : public PointsListScreen {
public:
    K7IDPrivilegeObject();

private:
    struct Entry {
        FixedText<88> text;
        int points = 0;
        int id = 0;
    };

    void CreateList();
    void DrawRow(int entry, int y) override;
    void DrawMore() override { claimButton_.Process(); }
    void HandleMore() override;
    void Claim(const Entry& entry);

    FixedVector<Entry, 23> entries_;
    oButtonObject claimButton_;
    AnimationShellObject rankIcon_{"korvexid_icon_rankS.spr"};
    oDialogObject messageDialog_{DialogSize::Small};
};
