#pragma once

#include <optional>

#include "src/extras/jigsaw/jigsaw_board.h"
#include "src/widgets/button.h"

// The jigsaw side story with its tray on the sub screen and its board on the main screen. Whichever of the
// two is in use is shown below, where the pen is.
class qJigsawObject {
public:
    qJigsawObject();

    void Do();

private:
    enum class Step { Select, Place, Leave };

    // One frame each.
    void DoSelect();
    void DoPlace();

    void SwitchModes();
    // The cell of the tray that was touched, if its piece lies there.
    std::optional<int> GetSelectedPiece();
    void DoMovePieceToSub(int cell);
    void FlyOutOfTray(int cell);
    void Leave();

    // One frame's drawing, and with `process` its input.
    void DrawAll(bool process);
    void DrawSub(bool process);
    void DrawTrayPiece(const oTileJigsawObject& tile, Point2D at);
    void DrawPlaceButtons(bool process);
    // The pieces settle, and the pen chooses and turns one, unless it is on the select button.
    void TakePlaceTouch();
    void DrawBackButton();

    Step mode_ = Step::Select;
    JigsawBoard board_;
    AnimationShellOBJObject traySprite_{"jigsaw_piece_small.sbj"};
    oButtonObject backButton_;
    AnimationShellObject mainBackSprite_;
    AnimationShellOBJObject subBackSprite_;
    oButtonObject pictureButton_;
    oButtonObject selectButton_;
};
