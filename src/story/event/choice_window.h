#pragma once

#include <array>
#include <span>

#include "platform/fixed_text.h"
#include "src/text/rubi.h"
#include "src/widgets/button.h"

// A question with two or three answers, which takes over the main screen. Its texts are the current
// event's. The answer, from 1, goes to the game state's choiceResult.
class ChoiceWindow {
public:
    // Starts with the texts that the event has, and no flags.
    ChoiceWindow();

    void LoadQuestion();
    // For choice 1, 2 or 3. Picking it sets the flag, and from then on it shows in green.
    void LoadChoice(int number, int flag);

    // Both leave the sub screen faded out.
    void AskTwoWays();
    void AskThreeWays();

private:
    static constexpr int kNoFlag = -1;
    using ChoiceText = FixedText<128>;

    struct Choice {
        ChoiceText text;
        int flag = kNoFlag;
    };

    struct Row {
        int areaY = 0;
        int textY = 0;
    };

    static ChoiceText ReadIfPresent(int number);

    void Ask(std::span<const Row> rows);
    int WaitForPick(std::span<const Row> rows);
    void DrawChoice(const Choice& choice, int y, bool pressed);

    ChoiceText question_;
    std::array<Choice, 3> choices_;
    CRubi rubi_;
};
