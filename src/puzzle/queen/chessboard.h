#pragma once

#include <bitset>

#include "src/fixed_vector.h"
#include "src/puzzle/hand.h"
#include "src/puzzle/queen/queen.h"

// A square board, and a tray of queens that are to stand on it without attacking each other.
class oChessboardObject {
public:
    static constexpr int kMostQueens = 8;
    static constexpr int kLargestSize = 8;

    enum class CheckMode {
        Peaceful,  // no queen is attacked
        Covering,  // and every empty square is
    };

    // Refuses a size that is not from 1 to kLargestSize.
    bool SetBoard(Point2D at, int size);
    // In any mode but the two, no answer is right.
    void SetCheckMode(CheckMode mode) { checkMode_ = mode; }
    void AddQueen();
    // One that stands on its square for good.
    void AddGoldQueen(Point2D square);

    // Sends the movable queens back to the tray.
    void Reset();

    // Judges the board, which then shows the attacks until the next touch.
    bool DoCheck();
    bool Checking() const { return checking_; }
    // The last judgement found a queen attacked.
    bool RedExists() const;
    // Some queen stood on the board after the last drop.
    bool OnBoardExists() const { return onBoardExists_; }

    // Draws, and with `process` also follows the pen.
    void Process(bool process);

private:
    // A set of squares.
    class Squares {
    public:
        bool Has(Point2D square) const { return bits_[square.x + kLargestSize * square.y]; }
        void Add(Point2D square) { bits_[square.x + kLargestSize * square.y] = true; }

    private:
        std::bitset<kLargestSize * kLargestSize> bits_;
    };

    template <typename Visit>
    void ForEachSquare(Visit visit) const;
    Point2D Corner(Point2D square) const;
    Squares Occupied() const;
    void MakeCollisionGrid();
    void FillCollisionGrid(Point2D from);
    bool Check() const;
    bool IsRed(const oQueenObject& queen) const { return queen.IsOnBoard() && attacked_.Has(queen.square); }
    void EndCheck();

    void HandlePen();
    void RepositionQueen(oQueenObject& queen);

    void DrawTray();
    void DrawAttackedSquares();
    void DrawQueens();

    AnimationShellObject sprite_{oQueenObject::kSheet};
    FixedVector<oQueenObject, kMostQueens> queens_;
    Hand<oQueenObject> hand_{{.picked = {kSoundTilePicked}, .dropped = {kSoundTileDropped}}};
    Point2D at_;
    int size_ = 0;
    CheckMode checkMode_ = CheckMode::Covering;
    Squares attacked_;  // empty unless checking
    bool checking_ = false;
    bool onBoardExists_ = false;
};
