#pragma once

#include "src/fixed_vector.h"
#include "src/puzzle/hand.h"
#include "src/puzzle/river/crosser.h"

// Two banks and a raft with two seats. Everyone starts on the left and is to reach the right uneaten.
class oRiverCrossObject {
public:
    using Kind = oRiverCrosserObject::Kind;

    enum class Rule {
        Outnumbered,  // wolves eat the chickens that they outnumber
        Unwatched,    // away from the raft, a wolf eats a sheep and a sheep a cabbage
    };

    oRiverCrossObject();

    // Under any rule but the two, nobody is eaten.
    void SetRule(Rule rule) { ruleMode_ = rule; }
    // The man lives on the raft.
    void Add(Kind kind, Point2D home);

    void Reset();

    // Moves a crosser, counted as they were added, from its bank to the raft or back, if the raft is there
    // and has room.
    void Transfer(int crosser);
    // A touch on the raft has just ended.
    bool ClickedRaft() const;
    // Sends the raft off, unless it is empty or the play has failed. Process then moves it.
    bool Depart();
    bool Crossing() const {
        return raftState_ == RaftState::GoingRight || raftState_ == RaftState::GoingLeft;
    }
    int Crossings() const { return crossings_; }
    // After a crossing: applies the rule to both banks.
    void KillChickens();

    // Someone has been eaten. Only Reset helps.
    bool Failed() const;
    // All but the man stand on the right bank.
    bool Check() const;

    // Moves the raft and draws, and with `process` also follows the pen.
    void Process(bool process);

private:
    enum class RaftState { AtLeft, GoingRight, AtRight, GoingLeft };

    // The bank at which the raft lies, or which it has left.
    Bank RaftSide() const;
    int Aboard() const;
    int Count(Kind kind, Bank bank) const;
    bool TooManyWolves(Bank bank) const { return Count(Kind::Wolf, bank) > Count(Kind::Chicken, bank); }
    std::optional<Kind> Prey(Bank bank) const;

    void MoveRaft();
    void Unload(Bank bank);
    void HandlePen();
    void SoundFailure();

    void DrawAll();
    void DrawRaftObjects();

    AnimationShellObject counterSprite_{"river_count.spr"};
    AnimationShellObject raftSprite_;
    AnimationShellObject failSprite_;
    FixedVector<oRiverCrosserObject, 8> crossers_;
    Hand<oRiverCrosserObject> hand_;
    Rule ruleMode_ = Rule::Outnumbered;
    RaftState raftState_ = RaftState::AtLeft;
    int crossings_ = 0;
    int failFrames_ = 0;
};
