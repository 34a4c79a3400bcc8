#pragma once

#include <functional>
#include <optional>

#include "src/widgets/dialog.h"
#include "src/widgets/save_slot_page.h"

// The start menu's list of saved games, from which the player loads one.
class LoadList {
public:
    enum class Purpose { Continue, Bonus };

    // `drawMore` is the owner's share of each frame.
    LoadList(Purpose purpose, std::function<void()> drawMore);

    // Answers whether a game was loaded. Ends with the main screen faded out, and after a load both.
    bool Do();

private:
    // What becomes of a slot that has an automatic copy.
    enum class Next { Done, LoadPlayerSlot, BackToList };

    void Open();
    std::optional<int> Choose();
    bool Load(int slot);
    Next OfferCopy(int slot);
    Next AdoptCopy(int slot);
    Next ReportFailure();
    void ShowLoading(int slot);

    Purpose purpose_;
    SaveSlotPage page_;
    oDialogObject largeBox_{DialogSize::Large};
    oDialogObject mediumBox_{DialogSize::Medium};
    oDialogObject smallBox_{DialogSize::Small};
};
