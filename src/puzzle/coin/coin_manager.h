#pragma once

#include "src/fixed_vector.h"
#include "src/puzzle/hand.h"
#include "src/puzzle/move_counter.h"

// A coin puzzle's coins. Taking one from its place costs a move; after that it moves for nothing, and putting
// it back refunds the move. Positions are top-left corners.
class oCoinManagerObject {
public:
    void AddCoin(Point2D at, int kind);
    void AddSolution(Point2D at, int kind);
    void SetNumTouch(uint8_t moves) { counter_.SetNumTouch(moves); }

    // Whether every target has a coin of its kind near it. Spare coins do not matter.
    bool Check() const;
    void Reset();

    void Process();
    void Draw();

private:
    static constexpr int kMostCoins = 16;

    struct Coin {
        Point2D at;
        Point2D home;
        int kind = 0;
        bool taken = false;
    };
    struct Target {
        Point2D at;
        int kind = 0;
    };

    bool Takes(Coin& coin);
    void Drop(Coin& coin);
    void DrawCoin(const Coin& coin);

    FixedVector<Coin, kMostCoins> coins_;
    FixedVector<Target, kMostCoins> targets_;
    Hand<Coin> hand_{{.picked = {kSoundCoinPicked}, .dropped = {kSoundCoinDropped}}};
    int selected_ = 0;  // the coin last picked up, which lies on top of the others
    AnimationShellObject sprite_{"coin.spr"};
    MoveCounter counter_{MoveCounter::Jump::Fine};
};
