#pragma once

#include "src/puzzle/buttons/marker_board.h"
#include "src/puzzle/puzzle_base.h"

// "Place Target": the player marks the right spots of a picture.
class qPlaceTargetObject final : public qBaseObject {
public:
    qPlaceTargetObject();

    void SetTarget(Point2D at, Text sheet, float radius, int unused) override;

    void Do() override;
    void DrawAll(bool process) override;

private:
    void OnRetry() override { board_.Reset(); }
    bool Check() override { return board_.Check(); }
    void FollowPen();

    MarkerBoard board_;
    Point2D touch_ = kNoPosition;  // where the touch in progress was last seen
};
