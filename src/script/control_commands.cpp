#include "src/script/control_commands.h"

#include <optional>

#include "src/script/script_run.h"

namespace {

// Terms combine strictly from left to right. An operator holds until the other one comes, and NOT to the
// end of the condition.
class Condition {
public:
    // Reads up to the closing jump, whose offset is then in the run's register.
    bool Evaluate(ScriptRun& run) {
        for (bool first = true; run.GetNextData(); first = false) {
            const Token token = run.lastTokenType;
            if (token == Token::Jump || (token == Token::End && !first)) return value_.value_or(false);
            if (token == Token::Not) negate_ = true;
            if (token == Token::And || token == Token::Or) operator_ = token;
            if (run.LastWasCommand(kOpcodeExitScript)) {
                run.End();
            } else if (run.Dispatch()) {
                run.flag = run.flag != negate_;
                Combine(run.flag);
            }
        }
        return false;
    }

private:
    void Combine(bool term) {
        if (!value_ || !operator_) {
            value_ = term;
        } else {
            value_ = operator_ == Token::And ? *value_ && term : *value_ || term;
        }
    }

    std::optional<bool> value_;
    std::optional<Token> operator_;
    bool negate_ = false;
};

// Runs a loop's body once, from where the run stands up to `end`. Answers whether the loop may go on.
bool RunPass(ScriptRun& run, int end) {
    if (!run.Contains(end)) run.End();
    while (run.Position() < end && run.GetNextData()) {
        if (run.lastTokenType == Token::Break) {
            run.JumpTo(end);
            return false;
        }
        // A token that reaches the end has no effect any more, even a command.
        if (run.Position() >= end) break;
        if (run.lastTokenType == Token::End) return false;
        if (run.LastWasCommand(kOpcodeExitScript)) {
            run.End();
        } else {
            run.Dispatch();
        }
    }
    return !run.Ended();
}

// The body before this clause has run, so the clause is passed over.
void SkipClause(ScriptRun& run) {
    run.Target().NOPS();
    while (run.GetNextData() && run.lastTokenType != Token::Jump && run.lastTokenType != Token::End) {
    }
    run.JumpTo(run.jumpOffset);
}

}  // namespace

void SCRIPT_CMD_IF(ScriptRun& run) {
    int clause = 0;
    do {
        run.Target().NOPS();
        if (Condition().Evaluate(run)) return;
        clause = run.jumpOffset;
        run.JumpTo(clause);
        if (run.AtEnd() || !run.GetNextData()) return;
    } while (run.LastWasCommand(kOpcodeElseIf));
    if (!run.LastWasCommand(kOpcodeElse)) run.JumpTo(clause);
}

void SCRIPT_CMD_ELSEIF(ScriptRun& run) { SkipClause(run); }

void SCRIPT_CMD_ELSE(ScriptRun& run) { SkipClause(run); }

void SCRIPT_CMD_WHILE(ScriptRun& run) {
    run.Target().NOPS();
    const int condition = run.Position();
    while (Condition().Evaluate(run)) {
        if (!RunPass(run, run.jumpOffset)) return;
        run.JumpTo(condition);
    }
    run.JumpTo(run.jumpOffset);
}

void SCRIPT_CMD_Loop(ScriptRun& run) {
    run.Target().NOPS();
    run.GetNextData();
    // Unsigned, so a negative count repeats until a BREAK.
    auto passes = static_cast<uint32_t>(run.intArg);
    while (run.lastTokenType != Token::Jump && run.GetNextData()) {
    }

    // With a count of 0 the body is left to the caller, who thus runs it once.
    const int body = run.Position();
    const int end = run.jumpOffset;
    for (; passes > 0; --passes) {
        run.JumpTo(body);
        if (!RunPass(run, end)) return;
    }
}

// Reached only after a hand-over. Everywhere else the opcode ends the run before any handler is called.
void SCRIPT_CMD_ExitScript(ScriptRun& run) { run.Target().NOPS(); }
