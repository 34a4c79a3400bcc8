/*
 * Keeps one record of the activity's method calls, filled by an observer on the method table. The
 * queries by name filter copies out of it in call order, so what they answer stays valid after the
 * record is cleared.
 */
#include "tests/harness/scripted_activity.h"

#include <algorithm>
#include <iterator>

#include "tests/harness/stop_test.h"

ScriptedActivity::ScriptedActivity(const Library& library, const ActivitySettings& settings)
    : Activity(library, settings) {
    Methods().SetObserver([this](const JavaMethod& method, std::span<const JavaValue> arguments) {
        if (method.name == "getAssets" || method.name == "GL_LoadPNG") return;
        calls_.push_back({method.name, {arguments.begin(), arguments.end()}});
    });
}

std::vector<ActivityCall> ScriptedActivity::Calls(std::string_view name) const {
    std::vector<ActivityCall> calls;
    std::ranges::copy_if(calls_, std::back_inserter(calls),
                         [&](const auto& call) { return call.name == name; });
    return calls;
}

int ScriptedActivity::CallCount(std::string_view name) const {
    return static_cast<int>(std::ranges::count(calls_, name, &ActivityCall::name));
}

ActivityCall ScriptedActivity::LastCall(std::string_view name) const {
    const std::vector<ActivityCall> calls = Calls(name);
    if (calls.empty()) StopTest("The activity's " + std::string(name) + " was never called.");
    return calls.back();
}

// Binding a known name with other types adds an overload and leaves the real method in place. A
// table that has grown therefore means that nothing was replaced, and its last entry is the
// newcomer, whose signature shows the mistaken types.
void ScriptedActivity::CheckReplaced(size_t methodCount) {
    if (Methods().Methods().size() == methodCount) return;
    const JavaMethod& added = Methods().Methods().back();
    StopTest("The activity has no method " + added.name + added.signature);
}

std::vector<std::string> ScriptedActivity::Texts(std::string_view name) const {
    std::vector<std::string> texts;
    for (const ActivityCall& call : Calls(name)) {
        // An empty text is kept; only null is passed over.
        if (const auto text = call.Argument<std::optional<std::string>>(0)) texts.push_back(*text);
    }
    return texts;
}
