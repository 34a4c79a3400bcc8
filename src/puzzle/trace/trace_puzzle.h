#pragma once

#include "src/puzzle/puzzle_base.h"
#include "src/puzzle/trace/trace.h"

// "Trace": the player draws one line that is to enclose some things in a picture and no others.
class qTraceObject final : public qBaseObject {
public:
    qTraceObject();

    void AddInPoint(Point2D at) override { trace_.AddInPoint(FromScript(at)); }
    void AddOutPoint(Point2D at) override { trace_.AddOutPoint(FromScript(at)); }
    void SetFillPos(Point2D at) override { fillAt_ = FromScript(at); }

    void Do() override;
    void DrawAll(bool process) override;

private:
    void OnRetry() override;
    void OnJudge();

    void HandleFreeHand();
    void WipeLine();

    oTraceObject trace_;
    AnimationShellObject cursorSprite_{"match.spr", {}, "move"};
    Point2D fillAt_;
    Point2D last_;  // of the line being drawn
    bool drawing_ = false;
    bool drewLine_ = false;
};
