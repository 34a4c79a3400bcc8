#pragma once

#include "src/puzzle/match/match_figure.h"
#include "src/puzzle/move_counter.h"

// A match puzzle's sticks. Taking one from its place costs a move; after that it moves and turns for nothing,
// and putting it back refunds the move.
class oMatchManagerObject {
public:
    void AddMatch(Point2D center, float degrees);
    void AddMatchSolution(const MatchFigure::Solution& solution) { figure_.Add(solution); }
    void SetNumTouch(int moves) { counter_.SetNumTouch(moves); }

    bool AnyTaken() const { return counter_.AnyCharged(); }
    bool Check() const;
    void Reset();

    void Process();
    void Draw();

private:
    oMatchObject* Held();
    void PickUp();
    bool PickUpByMiddle(bool taken);
    bool PickUpByEnd(bool taken);
    void Release();

    FixedVector<oMatchObject, kMostSticks> sticks_;
    MatchFigure figure_;
    MoveCounter counter_{MoveCounter::Jump::Coarse};
};
