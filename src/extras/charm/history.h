#pragma once

#include "src/extras/charm/points_list.h"

// The charms that have been read from tags.
class NFCHistoryObject final : public PointsListScreen {
public:
    NFCHistoryObject();

private:
    using Name = FixedText<88>;
    struct Entry {
        Name name;  // as its file has it, ruby and all
        int charm = 0;
    };

    void CreateList();
    void DrawRow(int entry, int y) override;
    void DrawMore() override;

    FixedVector<Entry, 63> entries_;
    AnimationShellObject listDigits_{"jiten_num.spr"};
    AnimationShellObject rowCharm_{"room_tobjp.spr"};
    AnimationShellOBJObject countDigits_{"status_number.spr"};
};
