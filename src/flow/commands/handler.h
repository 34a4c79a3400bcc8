// Makes a command's handler from a function, whose parameter types say which tokens the command reads:
//
//     constexpr Handler SCRIPT_CMD_AddExit = Forward<&MasterObject::AddExit>;
//     constexpr Handler SCRIPT_CMD_WaitFrame = ActLive([](int frames) { video.WaitVSync(frames); });
//
// The "Live" forms only read their arguments in a dry run. No form acts when an argument is cut short.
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

enum class InDryRun { Acts, Silent };

template <typename... Parameters, typename Function>
void Perform(ScriptRun& run, InDryRun inDryRun, Function function) {
    run.Target().NOPS();
    // Braces, so that the arguments are read from left to right.
    const std::tuple<Parameters...> arguments{ReadArgument<Parameters>(run)...};
    if (run.Ended() || (isQuestionCheck && inDryRun == InDryRun::Silent)) return;

    if constexpr (std::is_void_v<decltype(std::apply(function, arguments))>) {
        std::apply(function, arguments);
    } else {
        run.flag = std::apply(function, arguments);
    }
}

template <typename... Parameters>
void PerformOperation(ScriptRun& run, InDryRun inDryRun, void (MasterObject::*operation)(Parameters...)) {
    Perform<MasterObject&, Parameters...>(run, inDryRun, operation);
}

template <typename Lambda, typename Result, typename... Parameters>
void PerformLambda(ScriptRun& run, InDryRun inDryRun, Result (Lambda::*)(Parameters...) const) {
    Perform<Parameters...>(run, inDryRun, Lambda());
}

// Calls an operation of the target.

template <auto Operation>
void Forward(ScriptRun& run) {
    PerformOperation(run, InDryRun::Acts, Operation);
}

template <auto Operation>
void ForwardLive(ScriptRun& run) {
    PerformOperation(run, InDryRun::Silent, Operation);
}

// Calls a lambda without captures.

template <typename Lambda>
consteval Handler Act(Lambda) {
    return [](ScriptRun& run) { PerformLambda(run, InDryRun::Acts, &Lambda::operator()); };
}

template <typename Lambda>
consteval Handler ActLive(Lambda) {
    return [](ScriptRun& run) { PerformLambda(run, InDryRun::Silent, &Lambda::operator()); };
}

// A condition: the lambda's answer becomes the run's flag.
template <typename Lambda>
consteval Handler Ask(Lambda question) {
    return Act(question);
}

// Only reads its arguments.
template <typename... Parameters>
void Ignore(ScriptRun& run) {
    Perform<Parameters...>(run, InDryRun::Acts, [](Parameters...) {});
}
