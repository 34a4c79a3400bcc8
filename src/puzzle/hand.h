#pragma once

#include <functional>
#include <iterator>
#include <utility>

#include "src/input/pen.h"
#include "src/puzzle/puzzle_sound.h"

struct HandSounds {
    PuzzleSound picked;
    PuzzleSound dropped;
};

// The pen as a hand that holds one playing piece at a time. The pieces stay at their addresses meanwhile.
template <typename Piece>
class Hand {
public:
    explicit Hand(const HandSounds& sounds) : sounds_(sounds) {}

    Piece* Held() const { return held_; }
    bool Holds(const Piece& piece) const { return &piece == held_; }
    // Lets go without a sound, as for a retry.
    void Empty() { held_ = nullptr; }

    // When the pen has just touched down, takes the first piece that `takes` accepts, and answers it.
    template <typename Pieces, typename Takes>
    Piece* PickUp(Pieces&& pieces, Takes takes) {
        return PickUpFirst(std::begin(pieces), std::end(pieces), takes);
    }
    template <typename Pieces, typename Takes>
    Piece* PickUpLast(Pieces& pieces, Takes takes) {
        return PickUpFirst(std::reverse_iterator(pieces.end()), std::reverse_iterator(pieces.begin()), takes);
    }

    // One frame for the held piece. It is dropped whenever the pen is up, because the release itself may
    // have gone to a window that the Back key opened.
    template <typename Follow, typename Drop>
    void Carry(Follow follow, Drop drop) {
        if (!held_) return;
        if (pen.Valid()) return std::invoke(follow, *held_);
        sounds_.dropped.Play();
        std::invoke(drop, *std::exchange(held_, nullptr));
    }

private:
    template <typename Iterator, typename Takes>
    Piece* PickUpFirst(Iterator piece, Iterator end, Takes takes) {
        if (held_ || !pen.Pressed()) return nullptr;
        for (; piece != end; ++piece) {
            if (!std::invoke(takes, *piece)) continue;
            sounds_.picked.Play();
            return held_ = &*piece;
        }
        return nullptr;
    }

    HandSounds sounds_;
    Piece* held_ = nullptr;
};
