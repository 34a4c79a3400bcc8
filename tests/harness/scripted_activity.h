// The desktop's real activity, with the means to change any of its answers and to see what it was asked.
//
//     game.Activity().Script("PERMISSION_GetState", [] { return kPermissionRefused; });
//     game.Activity().Answer("CARD_GetAvailableBytes", int64_t{1000});
//     EXPECT_EQ(game.Activity().CallCount("DL_End"), 1);
//     EXPECT_EQ(game.Activity().LastCall("MO_SetVolume").Argument<float>(0), 0.5f);
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/activity.h"

struct ActivityCall {
    std::string name;
    std::vector<JavaValue> arguments;

    // T is one of the types of host/java/method_table.h.
    template <typename T>
    T Argument(size_t index) const {
        return FromJavaValue<T>(arguments.at(index));
    }
};

class ScriptedActivity : public Activity {
public:
    ScriptedActivity(const Library& library, const ActivitySettings& settings);

    // Replaces a method. The callable's types must give the method's signature.
    template <typename Callable>
    void Script(std::string_view name, Callable callable) {
        const size_t methodCount = Methods().Methods().size();
        Methods().Bind(name, std::move(callable));
        CheckReplaced(methodCount);
    }

    // Makes a method without parameters always give this answer.
    template <typename T>
    void Answer(std::string_view name, T value) {
        Script(name, [value] { return value; });
    }

    // Every call in order, scripted or not, except the many of "getAssets" and "GL_LoadPNG".
    const std::vector<ActivityCall>& Calls() const { return calls_; }
    std::vector<ActivityCall> Calls(std::string_view name) const;
    int CallCount(std::string_view name) const;
    // Stops the test when there was none.
    ActivityCall LastCall(std::string_view name) const;
    void ForgetCalls() { calls_.clear(); }

    std::vector<std::string> Toasts() const { return Texts("UI_ShowToast"); }
    std::vector<std::string> Links() const { return Texts("UI_OpenBrowser"); }
    std::vector<std::string> Pages() const { return Texts("UI_WebView"); }
    // The text that each editor was opened with.
    std::vector<std::string> EditorRequests() const { return Texts("UI_StartEditText"); }

    using Activity::Machine;
    using Activity::Methods;
    using Activity::RenderGame;

private:
    void CheckReplaced(size_t methodCount);

    // The first argument of each call, unless it was null.
    std::vector<std::string> Texts(std::string_view name) const;

    std::vector<ActivityCall> calls_;
};
