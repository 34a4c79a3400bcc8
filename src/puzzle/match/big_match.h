#pragma once

#include "src/puzzle/match/match_stick.h"

// The practice screen's large stick, which is picked up for nothing and has no place to return to.
class oBigMatchObject {
public:
    oBigMatchObject();

    void Process();
    void Draw() { stick_.Draw(); }

private:
    oMatchObject stick_;
};
