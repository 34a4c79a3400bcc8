#pragma once

#include <optional>

#include "src/state/game_mode.h"
#include "src/story/title/load_list.h"
#include "src/story/title/logo_drop.h"
#include "src/story/title/start_menu.h"
#include "src/widgets/dialog.h"

// The title with the start menu. It leaves the game mode at Reset for a new game, at SecretMenu or at the
// game's own after a load, and at Title when it wants to start over.
class GameSelectObject {
public:
    GameSelectObject();

    void Do();

private:
    // Frees every shared sheet, and so comes first.
    struct FreshScene {
        FreshScene();
    };

    void RunTitle();
    void OpenMenu();
    void GreetAccount();
    Mode RunMenu();
    void Close();
    void QuitOnBackKey();

    // The menu's commands. Each answers the next mode if it ends the menu.
    std::optional<Mode> CarryOut(StartMenu::Choice choice);
    std::optional<Mode> DoOptions();
    std::optional<Mode> DoAccount();
    std::optional<Mode> DoSecretLoad();
    std::optional<Mode> DoLoad();

    bool LoadGame(LoadList::Purpose purpose);
    void DoCloudSave(bool download);
    void DoSyncSaveData();

    FreshScene scene_;
    StartMenu menu_;
    LogoDrop logoDrop_;
    oDialogObject mediumBox_{DialogSize::Medium};
    oDialogObject smallBox_{DialogSize::Small};
};
