#pragma once

#include <array>

#include "src/widgets/button.h"

enum class Command { Hint, Later, Memo, Retry, Judge, Tutorial };

// The buttons around every puzzle: five in a row at the bottom, and the tutorial's in a top corner.
class CommandBar {
public:
    CommandBar();

    oButtonObject& operator[](Command command) { return buttons_[static_cast<int>(command)]; }

    void SetJudgeButtonEnable(bool enable);
    void SetTutorialButtonPosition(bool left);

    // The pen is on one of the row's buttons, and began there.
    bool Pressing();

    // Draws, and with `process` also follows the pen.
    void DrawAll(bool process);

private:
    void SetNazoButtonPositions();

    AnimationShellObject bar_;
    std::array<oButtonObject, 6> buttons_;
};
