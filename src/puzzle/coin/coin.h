/*
 * Passes the puzzle's coins, solution, move limit, retry and judging on to the coin manager, which
 * holds all the state of the figure.
 */
#pragma once

#include "src/puzzle/coin/coin_manager.h"
#include "src/puzzle/puzzle_base.h"

// "Coin": the player makes a figure by moving a few of the coins.
class qCoinObject final : public qBaseObject {
public:
    qCoinObject() { SetUpBoard("coin"); }

    void AddCoin(Point2D at, int kind) override { coins_.AddCoin(FromScript(at), kind); }
    void AddCoinSolution(Point2D at, int kind) override { coins_.AddSolution(FromScript(at), kind); }
    // The manager takes the limit in eight bits, so the range is 0 to 255.
    void SetNumTouch(int moves) override { coins_.SetNumTouch(static_cast<uint8_t>(moves)); }

    void Do() override;
    void DrawAll(bool process) override;

private:
    void OnRetry() override { coins_.Reset(); }
    bool Check() override { return coins_.Check(); }

    oCoinManagerObject coins_;
};
