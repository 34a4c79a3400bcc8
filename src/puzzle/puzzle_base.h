#pragma once

#include <concepts>
#include <string_view>

#include "src/common.h"
#include "src/frame.h"
#include "src/puzzle/command_bar.h"
#include "src/puzzle/hints/hint_panel.h"
#include "src/puzzle/later_question.h"
#include "src/puzzle/memo/memo.h"
#include "src/puzzle/question_text.h"
#include "src/puzzle/tutorial.h"
#include "src/script/master_object.h"

// Scripts give a piece's y 16 pixels lower than it is shown. The result is kept within the 16 bits of a
// sprite's position, so that no sum with it overflows.
constexpr Point2D FromScript(Point2D at) {
    constexpr int kLift = 16;
    return {Clamp(at.x, INT16_MIN, INT16_MAX), Clamp(at.y, INT16_MIN + kLift, INT16_MAX) - kLift};
}

// What all puzzles share: the question, the command bar, hints, memo, tutorial and "later". An object lives
// for one attempt. A kind of puzzle adds its pieces through script operations, draws them in DrawAll, and
// runs like this:
//
//     void qCoinObject::Do() {
//         DoProblemIntro();
//         Play(Command::Hint, Command::Memo, Command::Judge, Command::Retry, Command::Later);
//         draw.FadeOutOnly();
//     }
class qBaseObject : public MasterObject {
public:
    ~qBaseObject() override;

    void AddHints(int count) override;
    void AddHint(int type) override { hints_.AddHint(type); }

    // Draws the pieces and calls BaseDrawAll, both following the pen when `process` is set. Most kinds call
    // BaseDrawAll first: the command bar's buttons then follow a touch before the pieces do, and the pieces,
    // the held one last, are drawn over the bar. The answer boxes, the on/off and free buttons and the divide
    // grid come first, so they take a touch before the bar and lie under it.
    virtual void DrawAll(bool /*process*/) {}

protected:
    // The board's brightness behind the hints or the text entry.
    static constexpr int kDimmed = -8;

    qBaseObject();

    // Setting up.

    // Shows "<name>_bg.bgx" if there is such a picture. By default the name is "q" and the puzzle's id.
    void BaseLoadBg();
    void BaseLoadBg(std::string_view name);
    // The usual look: that background, and BG2, where warnings show, in front of the pieces.
    void SetUpBoard();
    void SetUpBoard(std::string_view name);
    void HideRetryButton() { commands_[Command::Retry].visible = false; }
    void HideJudgeButton() { commands_[Command::Judge].visible = false; }
    void SetJudgeButtonEnable(bool enable) { commands_.SetJudgeButtonEnable(enable); }
    void SetTutorialButtonPosition(bool left) { commands_.SetTutorialButtonPosition(left); }
    oButtonObject& Button(Command command) { return commands_[command]; }
    bool PressingCommand() { return commands_.Pressing(); }

    // Playing.

    // The number row and the command bar.
    void BaseDrawAll(bool process);

    // Types the question, shows the tutorial if it is due, and fades the board in.
    void DoProblemIntro();

    // Runs frames until the puzzle is answered or left. After each it takes the steps in order: a Command
    // tests that button and does the usual thing; a function does something of the puzzle's own.
    template <typename... Steps>
    void Play(Steps... steps) {
        while (!ended_) {
            RunFrame([this] { DrawAll(true); });
            (Take(steps), ...);
        }
    }

    // A step for a button that does something other than the usual.
    template <typename Action>
    auto When(Command command, Action action) {
        return [this, command, action] {
            if (Button(command).Clicked()) action();
        };
    }

    // The same after OnRetry, for a puzzle whose pen stroke would show through what the button opens.
    template <typename Action>
    auto WipeThen(Command command, Action action) {
        return When(command, [this, action] {
            OnRetry();
            action();
        });
    }

    // A step for a puzzle without a judge button: once Check holds, the board shows a moment longer.
    auto OnSolved(int frames) {
        return [this, frames] {
            if (!Check()) return;
            video.WaitVSync(frames);
            OnCorrect();
        };
    }

    // A step for the reset keys, which end the play without an answer.
    auto OnResetKeys() {
        return [this] { ended_ = ResetGame(); };
    }
    static bool ResetGame() { return input.ResetKeysHeld(); }

    // The usual things. Judge is Answer(Check()).
    void OnHint();
    void OnTutorial();
    void OnMemo();
    // True, and the end of the play, when the player leaves.
    bool OnPass();
    virtual void OnRetry() {}
    virtual bool Check() { return false; }

    // Each records the answer and ends the play.
    void OnCorrect();
    void OnWrong();
    void Answer(bool correct) { correct ? OnCorrect() : OnWrong(); }

    void DrawFrame(bool process = false);

private:
    // Clears the scene, and so comes before every member that loads a sheet.
    struct FreshScene {
        FreshScene();
    };

    void Take(Command command);
    void Take(const std::invocable auto& step) {
        if (!ended_) step();
    }

    void DoWaitTouch(bool noScreen, bool tutorialFollows);
    void TypeQuestionOverPicture(std::string_view picture);
    void ShowFirstTutorial();

    FreshScene scene_;
    oQuestionTextObject questionText_;
    oMemoObject memo_{oMemoObject::Kind::Temporary};
    CommandBar commands_;
    HintPanel hints_;
    Tutorial tutorial_{questionText_};
    LaterQuestion later_{questionText_};
    bool ended_ = false;
};
