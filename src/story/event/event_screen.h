#pragma once

#include "src/story/event/choice_window.h"
#include "src/story/event/event_cast.h"
#include "src/story/event/keeper_list.h"
#include "src/story/event/map_banner.h"
#include "src/story/event/reward_window.h"
#include "src/story/event/text_window.h"

// Plays the current event from its script. The game goes on to the room unless the script names another
// mode.
class EventScreenObject final : public EventCast {
public:
    EventScreenObject();
    ~EventScreenObject() override;

    void Do() override;

    // Talk and choices.
    void TextWindow(int text, int speaker) override;
    void SetTextWindowLeft() override;
    void SetTextWindowRight() override;
    // Holds for the next text, whoever speaks it.
    void SetTextWindowCenter() override;
    void SetChoiceQuestion(Text) override { choice_.LoadQuestion(); }
    void SetChoiceText1(Text, int flag) override { choice_.LoadChoice(1, flag); }
    void SetChoiceText2(Text, int flag) override { choice_.LoadChoice(2, flag); }
    void SetChoiceText3(Text, int flag) override { choice_.LoadChoice(3, flag); }
    void ChoiceWindow2() override { choice_.AskTwoWays(); }
    void ChoiceWindow3() override { choice_.AskThreeWays(); }

    // Rewards and saving.
    void DoPrizeScreen(int item) override;
    void DoStockScreen() override;
    void DoDogItemScreen(int part) override;
    void DoJigsawScreen(int piece) override;
    void DoFurnitureScreen(int furniture) override;
    void DoHukamaruAddScreen(int entry) override;
    void DoSaveScreen() override;

    // The keeper. Her script lists every puzzle's rewards, of which the current puzzle's are given.
    void DoBabaAddScreen(int puzzle) override { keeperList_.Add(puzzle); }
    void LoadBabaData() override;
    void SetBabaParam(int puzzle, int furniture, int dogPart, int jigsawPiece) override;

    // Only names the place that a save lists.
    void SetMap(int place, int, Point2D, int) override;
    void SetDovricChallenge(int place) override { mapBanner_.Show(place); }
    // Runs the script that sets the movie's cues.
    void SetMovie(int movie) override;
    void adjustCharaPosition() override { LowerSprites(GetAdjustWinY()); }

private:
    // Clears the screens before the other members are made, and again when they are gone.
    struct Stage {
        Stage();
        ~Stage();
    };

    void FaceSpeaker(int speaker);
    void RunNestedScript(std::string_view path);
    // How far down the lower screen's things go: 0 unless the scene fills the whole window.
    int GetAdjustWinY() const;

    Stage stage_;
    WaitCursor waitCursor_;
    oTextWindowObject textWindow_{*this, waitCursor_};
    RewardWindow rewardWindow_{waitCursor_};
    ChoiceWindow choice_;
    KeeperList keeperList_;
    MapBanner mapBanner_;
    bool centerRequest_ = false;
    int lowerOffset_ = 0;
    int nesting_ = 0;
};
