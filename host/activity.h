// The desktop's stand-in for the Android activity: it answers every method that the library calls, and
// calls the library's entry points. Use it on the thread that made it, which is the render thread.
#pragma once

#include <filesystem>
#include <string_view>

#include "host/account_service.h"
#include "host/browser.h"
#include "host/java/java_machine.h"
#include "host/java/method_table.h"
#include "host/library.h"
#include "host/movie_player.h"
#include "host/store_download.h"
#include "host/tag_reader.h"
#include "host/text_editor.h"
#include "host/text_overlay.h"
#include "platform/input.h"

struct ActivitySettings {
    std::filesystem::path package;
    std::filesystem::path store;  // the pack that a download delivers
    std::filesystem::path files;
    std::filesystem::path cloud;
    bool headless = false;
};

class Activity {
public:
    // The most that the library runs in one call.
    static constexpr int kMaxFramesPerRender = 6;

    // Where the data pack lies in the files directory.
    static constexpr std::string_view kPackName = "data/game.pack";

    Activity(const Library& library, const ActivitySettings& settings);

    void SetViewSize(Point2D size);
    void Suspend();
    void Resume(bool contextLost);

    // Runs game frames, then draws the game and the overlay. The GL context must be current.
    void Render(int frames, const HostInput& input);

    bool ExitRequested() const { return exitRequested_; }
    bool KeepsScreenOn() const { return keepsScreenOn_; }

    TextEditor& Editor() { return editor_; }
    TagReader& Tags() { return tags_; }
    MoviePlayer& Movies() { return movies_; }

protected:
    MethodTable& Methods() { return methods_; }
    JavaMachine& Machine() { return machine_; }

    // Render, less the overlay.
    void RenderGame(int frames, const HostInput& input);

private:
    void BindStorage();
    void BindUserInterface();
    void BeginGameFrame();

    template <typename Entry, typename... Arguments>
    auto CallNative(Entry entry, Arguments... arguments);

    Library library_;
    ActivitySettings settings_;
    MethodTable methods_;
    JavaMachine machine_{methods_};

    TextEditor editor_;
    TextOverlay overlay_;
    Browser browser_;
    StoreDownload download_;
    MoviePlayer movies_;
    TagReader tags_;
    AccountService account_;

    Point2D viewSize_;
    int realFramesLeft_ = 0;  // of those that the current Render asked for; fast mode runs more
    bool exitRequested_ = false;
    bool keepsScreenOn_ = false;
};
