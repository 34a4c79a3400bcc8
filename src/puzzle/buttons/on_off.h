#pragma once

#include "src/fixed_vector.h"
#include "src/puzzle/puzzle_base.h"

// "On Off": the player switches on the right ones of several toggles.
class qOnOffObject final : public qBaseObject {
public:
    qOnOffObject();

    void AddOnOffButton(Point2D at, Text sheet, bool expected, int unused) override;

    void Do() override;
    void DrawAll(bool process) override;

private:
    struct Toggle {
        oButtonObject button;
        bool expected = false;
    };

    bool Check() override;

    FixedVector<Toggle, 24> toggles_;
};
