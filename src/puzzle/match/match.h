#pragma once

#include "src/puzzle/match/match_manager.h"
#include "src/puzzle/puzzle_base.h"

// "Match": the player makes a figure by moving and turning a few of the sticks.
class qMatchObject final : public qBaseObject {
public:
    qMatchObject();

    void AddMatch(Point2D at, float angle) override { matches_.AddMatch(FromScript(at), angle); }
    void AddMatchSolution(Point2D at, float angle, float distance, float tolerance) override;
    void SetNumTouch(int moves) override { matches_.SetNumTouch(moves); }

    void Do() override;
    void DrawAll(bool process) override;

private:
    void OnRetry() override;
    bool Check() override { return matches_.Check(); }

    oMatchManagerObject matches_;
};
