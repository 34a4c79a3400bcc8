#pragma once

#include <functional>
#include <optional>

#include "src/widgets/dialog.h"
#include "src/widgets/save_slot_page.h"

// Saving by hand, as the new game, the events and the bag all offer it. Each brings its own fades and
// backgrounds.
class SaveSlotChoice {
public:
    struct Options {
        std::function<void()> drawMore;     // the owner's share of each frame
        bool blankMissingQuestion = false;  // rather than "missing"
        bool redrawWhileSaving = true;
        bool listAfterSave = true;  // else the pause after the save shows only the slots' texts
    };

    explicit SaveSlotChoice(Options options);

    // Places the heading and writes the slots' texts, once the view is set.
    void Prepare();

    // One frame of the list and its heading.
    void Draw();

    // Runs frames until the player picks a free slot, agrees to overwrite a used one, or backs out.
    std::optional<int> Choose();

    // Calls `save` behind the "saving" picture.
    void ShowSaving(const std::function<void()>& save);

private:
    bool MayOverwrite(int slot);
    void Redraw(bool withList);

    Options options_;
    SaveSlotPage page_;
    oDialogObject dialog_{DialogSize::Small};
};
