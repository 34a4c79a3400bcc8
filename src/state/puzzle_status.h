/*
 * Packs a puzzle's progress into one byte: three flags in bits 0 to 2, three hints in bits 3 to 5
 * and a count of wrong answers in bits 6 and 7.
 */
#pragma once

#include <algorithm>
#include <cstdint>

inline constexpr int kHintsPerPuzzle = 3;

// What the player has done with one puzzle, as the byte that a save holds.
struct PuzzleStatus {
    static constexpr int kMostWrongAnswers = 3;

    bool Found() const { return bits & kFound; }
    bool Solved() const { return bits & kSolved; }
    bool FollowUpDone() const { return bits & kFollowUpDone; }
    // The hint must be from 0 to 2. Hint 2 tests 0x20; a 3 would reach 0x40, which belongs to the
    // wrong answers.
    bool HintBought(int hint) const { return bits & kFirstHint << hint; }  // hints count from 0
    int WrongAnswers() const { return bits >> kWrongShift; }

    void SetFound() { bits |= kFound; }
    void SetSolved() { bits |= kSolved; }
    void SetFollowUpDone() { bits |= kFollowUpDone; }
    // All three.
    void SetCompleted() { bits |= kFound | kSolved | kFollowUpDone; }
    void BuyHint(int hint) { bits |= kFirstHint << hint; }
    void AddWrongAnswer() {
        // Stops at 3 because two bits hold no more: one further step would carry out of the byte
        // and bring the count back to 0.
        if (WrongAnswers() < kMostWrongAnswers) bits += 1 << kWrongShift;
    }

    uint8_t bits = 0;

private:
    static constexpr int kFound = 0x01;
    static constexpr int kSolved = 0x02;
    static constexpr int kFollowUpDone = 0x04;
    static constexpr int kFirstHint = 0x08;
    static constexpr int kWrongShift = 6;
};
