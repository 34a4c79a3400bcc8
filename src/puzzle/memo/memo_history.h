#pragma once

#include <vector>

#include "src/puzzle/memo/memo_canvas.h"

// The memo's drawing with five steps of undo.
class MemoHistory {
public:
    MemoCanvas& Current() { return states_[current_]; }

    // Before an edit: keeps the present state, and drops those that were undone.
    void AddHistory() {
        states_.resize(current_ + 1);
        if (states_.size() == kStates) states_.erase(states_.begin());
        states_.push_back(states_.back());
        current_ = states_.size() - 1;
    }

    bool CanUndo() const { return current_ > 0; }
    bool CanRedo() const { return current_ + 1 < states_.size(); }
    void Undo() { current_ -= CanUndo(); }
    void Redo() { current_ += CanRedo(); }

private:
    static constexpr size_t kStates = 6;

    std::vector<MemoCanvas> states_{1};  // the oldest first
    size_t current_ = 0;
};
