#pragma once

#include "src/puzzle/puzzle_base.h"
#include "src/puzzle/queen/chessboard.h"

// "Queen": the player sets queens on a chessboard. A wrong answer only shows the attacks, and play goes on.
class qQueenObject final : public qBaseObject {
public:
    qQueenObject();

    void SetBoard(Point2D at, int size) override;
    void SetQueenCheckMode(int mode) override;
    void AddQueens(int count) override;
    void AddGoldQueen(Point2D square) override { board_.AddGoldQueen(square); }

    void Do() override;
    void DrawAll(bool process) override;

private:
    void OnRetry() override;
    void OnJudge();

    oChessboardObject board_;
};
