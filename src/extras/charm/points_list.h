#pragma once

#include "src/extras/list/kinetic_list.h"
#include "src/extras/list/list_window.h"
#include "src/extras/top_secret/points_counter.h"
#include "src/text/rubi.h"
#include "src/widgets/menu_scene.h"

// A screen that lists sources of charm points below the player's total.
class PointsListScreen : public MasterObject {
public:
    void Do() override;

protected:
    PointsListScreen(const MenuScene::Look& look, const KineticList::Look& listLook);

    virtual void DrawRow(int entry, int y) = 0;
    // The screen's own share of each frame, and of the input after it.
    virtual void DrawMore() = 0;
    virtual void HandleMore() {}

    // In one of the greys from 0, black, to 31. A text with ruby comes expanded, with its ruby list.
    static void WriteRow(Point2D at, std::string_view text, int grey = 0, CRubi* rubi = nullptr);

    MenuScene scene_;
    KineticList list_;

private:
    void DrawAll();
    // Answers whether to leave.
    bool HandleInput();

    ListWindow window_;
    oButtonObject closeButton_;
    TopSecretCoinObject pointsCounter_;
};
