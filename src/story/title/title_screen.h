#pragma once

#include "src/story/title/logo_drop.h"

// The title alone, as it ends the opening.
class TitleScreenObject {
public:
    void Do();

private:
    // Frees every shared sheet, and so comes first.
    struct FreshScene {
        FreshScene();
    };

    void Open();
    void Close();

    FreshScene scene_;
    LogoDrop logoDrop_;
};
