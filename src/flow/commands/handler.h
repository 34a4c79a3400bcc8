// Makes a command's handler from a function, whose parameter types say which tokens the command reads:
//
//     constexpr Handler SCRIPT_CMD_AddExit = Forward<&MasterObject::AddExit>;
//     constexpr Handler SCRIPT_CMD_WaitFrame = ActUnlessDryRun([](int frames) { video.WaitVSync(frames); });
//
// In a dry run the room looks through an event script, to learn where it leads. Each command does there what
// its row in the command tables says: one that does nothing is made with a form that ends in UnlessDryRun,
// which reads its arguments and does nothing else; one that acts, a condition among them, with another form.
// Most commands that draw, wait, play or change the game state do nothing, but not all: adding an item or
// choosing who solves the puzzles, say, acts, and data may rely on that.
//
// No form acts when an argument is cut short. A lambda's answer becomes the run's flag.
#pragma once

#include <tuple>
#include <type_traits>

#include "platform/fixed_text.h"
#include "src/common.h"
#include "src/script/script.h"
#include "src/script/script_run.h"

using Text = MasterObject::Text;

// An integer of some width. A token of the wrong type yields what the register held before.
template <typename T>
T ReadArgument(ScriptRun& run) {
    static_assert(std::is_integral_v<T>);
    run.GetNextData();
    return static_cast<T>(run.intArg);
}

template <>
inline float ReadArgument(ScriptRun& run) {
    run.GetNextData();
    return run.floatArg;
}

template <>
inline Text ReadArgument(ScriptRun& run) {
    run.GetNextData();
    return run.stringArg;
}

// Texts that pass through a buffer of this size, and keep fewer bytes than it has.
using SheetName = FixedText<30>;
using ShortText = FixedText<64>;

template <>
inline SheetName ReadArgument(ScriptRun& run) {
    return SheetName(ReadArgument<Text>(run));
}

template <>
inline ShortText ReadArgument(ScriptRun& run) {
    return ShortText(ReadArgument<Text>(run));
}

template <>
inline bool ReadArgument(ScriptRun& run) {
    run.GetNextData();
    if (run.lastTokenType == Token::String) return CompareString(run.stringArg, "true");
    return run.lastTokenType == Token::Integer && run.intArg != 0;
}

template <>
inline Point2D ReadArgument(ScriptRun& run) {
    return {ReadArgument<int>(run), ReadArgument<int>(run)};
}

template <>
inline Rect ReadArgument(ScriptRun& run) {
    return {ReadArgument<int>(run), ReadArgument<int>(run), ReadArgument<int>(run), ReadArgument<int>(run)};
}

template <>
inline MasterObject::Furniture ReadArgument(ScriptRun& run) {
    return {
        .item = ReadArgument<int>(run),
        .at = ReadArgument<Point2D>(run),
        .drawOrder = ReadArgument<int>(run),
        .parentItem = ReadArgument<int>(run),
        .onParent = ReadArgument<Point2D>(run),
        .drawOrderOnParent = ReadArgument<int>(run),
        .parentAnimation = ReadArgument<int>(run),
    };
}

// Two parameters that take no token: the target, and the run itself.

template <>
inline MasterObject& ReadArgument(ScriptRun& run) {
    return run.Target();
}

template <>
inline ScriptRun& ReadArgument(ScriptRun& run) {
    return run;
}

enum class DryRun { Acts, Silent };

// The parameter types of an operation of the target, which then comes first, or of a lambda.
template <typename Function>
struct Signature;

template <typename... Parameters>
struct Signature<void (MasterObject::*)(Parameters...)> {
    using Arguments = std::tuple<MasterObject&, Parameters...>;
};

template <typename Lambda, typename Result, typename... Parameters>
struct Signature<Result (Lambda::*)(Parameters...) const> {
    using Arguments = std::tuple<Parameters...>;
};

template <typename... Parameters>
std::tuple<Parameters...> ReadArguments(ScriptRun& run, std::type_identity<std::tuple<Parameters...>>) {
    // Braces, so that the arguments are read from left to right.
    return std::tuple<Parameters...>{ReadArgument<Parameters>(run)...};
}

template <typename Arguments, typename Function>
void Perform(ScriptRun& run, DryRun dryRun, Function function) {
    run.Target().NOPS();
    const Arguments arguments = ReadArguments(run, std::type_identity<Arguments>());
    if (run.Ended() || (isQuestionCheck && dryRun == DryRun::Silent)) return;

    if constexpr (std::is_void_v<decltype(std::apply(function, arguments))>) {
        std::apply(function, arguments);
    } else {
        run.flag = std::apply(function, arguments);
    }
}

// Calls an operation of the target.

template <auto Operation>
void Forward(ScriptRun& run) {
    Perform<typename Signature<decltype(Operation)>::Arguments>(run, DryRun::Acts, Operation);
}

template <auto Operation>
void ForwardUnlessDryRun(ScriptRun& run) {
    Perform<typename Signature<decltype(Operation)>::Arguments>(run, DryRun::Silent, Operation);
}

// Calls a lambda without captures.

template <typename Lambda>
consteval Handler Act(Lambda) {
    return [](ScriptRun& run) {
        Perform<typename Signature<decltype(&Lambda::operator())>::Arguments>(run, DryRun::Acts, Lambda());
    };
}

template <typename Lambda>
consteval Handler ActUnlessDryRun(Lambda) {
    return [](ScriptRun& run) {
        Perform<typename Signature<decltype(&Lambda::operator())>::Arguments>(run, DryRun::Silent, Lambda());
    };
}

// A condition, which works in a dry run as always.
template <typename Lambda>
consteval Handler Ask(Lambda question) {
    return Act(question);
}

// Only reads its arguments.
template <typename... Parameters>
void Ignore(ScriptRun& run) {
    Perform<std::tuple<Parameters...>>(run, DryRun::Acts, [](Parameters...) {});
}
