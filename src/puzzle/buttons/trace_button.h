#pragma once

#include "src/puzzle/buttons/lasso.h"
#include "src/puzzle/puzzle_base.h"

// "Trace Button": the player circles the right one of the things in a picture.
class qTraceButtonObject final : public qBaseObject {
public:
    qTraceButtonObject();

    void AddTracePoint(Point2D at, float radius, bool right) override;

    void Do() override;
    void DrawAll(bool process) override;

private:
    void OnRetry() override;
    bool Check() override { return lasso_.CircledRight(); }

    Lasso lasso_;
};
