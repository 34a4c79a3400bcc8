#pragma once

#include <optional>

#include "src/fixed_vector.h"
#include "src/puzzle/puzzle_base.h"

// "Free Button": the player answers by pressing one of the pictures.
class qFreeButtonObject final : public qBaseObject {
public:
    qFreeButtonObject();

    void AddOnOffButton(Point2D at, Text sheet, bool right, int unused) override;
    // Counts from 1.
    void SetButtonAnswer(int button) override;

    void Do() override;
    void DrawAll(bool process) override;

private:
    struct Choice {
        oButtonObject button;
        bool right = false;
    };

    // One puzzle has a gear that turns when it is touched, to no effect.
    struct Gear {
        AnimationShellObject picture;
        oButtonObject area;
    };

    void TurnGear();
    void TakeAnswer();

    FixedVector<Choice, 24> choices_;
    std::optional<Gear> gear_;
};
