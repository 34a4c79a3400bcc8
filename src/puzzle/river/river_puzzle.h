/*
 * Turns the script's setup calls into crossers and a rule on one river object, which holds the
 * state of play, so that retrying and checking are simply passed on to it.
 */
#pragma once

#include "src/puzzle/puzzle_base.h"
#include "src/puzzle/river/river.h"

// "River Cross" and "River Cross 2": the player ferries everyone over a river. There is no wrong answer.
class qRiverCrossObject final : public qBaseObject {
public:
    qRiverCrossObject();

    // The number is taken as a position in Rule: 0 is Outnumbered and 1 is Unwatched.
    void SetRiverCrossMode(int mode) override { river_.SetRule(static_cast<oRiverCrossObject::Rule>(mode)); }
    void AddWolf(Point2D at) override { river_.Add(Kind::Wolf, FromScript(at)); }
    void AddChicken(Point2D at) override { river_.Add(Kind::Chicken, FromScript(at)); }
    void AddSheep(Point2D at) override { river_.Add(Kind::Sheep, FromScript(at)); }
    void AddCabbage(Point2D at) override { river_.Add(Kind::Cabbage, FromScript(at)); }
    void AddMan(Point2D at) override { river_.Add(Kind::Man, FromScript(at)); }

    void Do() override;
    void DrawAll(bool process) override;

private:
    using Kind = oRiverCrossObject::Kind;

    void OnRetry() override { river_.Reset(); }
    bool Check() override { return river_.Check(); }
    void SendRaft();

    oRiverCrossObject river_;
};
