#pragma once

#include "src/puzzle/match/big_match.h"
#include "src/puzzle/puzzle_base.h"

// "Match Tutorial": one large stick to practise on, with no question and no answer.
class qMatchTutorialObject final : public qBaseObject {
public:
    qMatchTutorialObject();

    void Do() override;

private:
    void DrawInstructions();

    oBigMatchObject stick_;
    oButtonObject okButton_;
    AnimationShellObject upperLine_;
    AnimationShellObject lowerLine_;
};
