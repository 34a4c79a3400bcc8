// The player in a window of a real X server, with the server's mouse and keyboard. The harness plays one step
// ahead of it, to know what the window must show before each click.
#include <chrono>
#include <thread>

#include "tests/flow/child_process.h"
#include "tests/harness/build_directory.h"
#include "tests/harness/temporary_directory.h"
#include "tests/harness/text_file.h"
#include "tests/story/start_menu_play.h"

namespace {

using namespace start_menu;
using namespace std::chrono_literals;

constexpr Point2D kSize = {360, 640};
constexpr Point2D kTitleGround = {384, 1070};  // where nothing moves
constexpr auto kPatience = 120s;
constexpr int kRippleFrames = 60;  // until the last touch has left no trace

bool Within(std::chrono::seconds time, const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + time;
    for (; !condition(); std::this_thread::sleep_for(50ms)) {
        if (std::chrono::steady_clock::now() > end) return false;
    }
    return true;
}

// A server whose one screen the player's window fills.
class Desktop {
public:
    Desktop() {
        const auto display = [&] { return ReadTextFile(directory_ / "display"); };
        if (!Within(kPatience, [&] { return display().ends_with('\n'); })) StopTest("Xvfb does not start.");
        prefix_ += "export DISPLAY=:" + display();
        // The message bus's library, which SDL loads, keeps a block for good.
        WriteTextFile(directory_ / "leaks", "leak:libdbus-1.so\n");
        prefix_ +=
            "export SDL_AUDIODRIVER=dummy "
            "LSAN_OPTIONS=suppressions=leaks:print_suppressions=0:$LSAN_OPTIONS\n";
        player_.emplace(prefix_ + "exec '" + (BuildDirectory() / "diptych").string() +
                        "' --files files --size " + size_);
    }

    void Do(const std::string& action) { EXPECT_TRUE(ChildProcess(prefix_ + "xdotool " + action).Finish()); }
    bool ClosePlayer() { return player_->Stop(); }

    bool Shows(const Snapshot& picture, Rect area) const {
        // The server's dump of its screen ends with the pixels, as blue, green, red and a spare byte.
        constexpr size_t kPixelSize = 4;
        const std::string dump = ReadTextFile(directory_ / "Xvfb_screen0");
        const size_t first = dump.size() - kPixelSize * kSize.x * kSize.y;
        for (int y = area.y; y < area.y + area.h; ++y) {
            for (int x = area.x; x < area.x + area.w; ++x) {
                const size_t at = first + kPixelSize * (y * kSize.x + x);
                const auto channel = [&](int n) { return static_cast<uint8_t>(dump.at(at + n)); };
                if (picture.At({x, y}) != Rgba{channel(2), channel(1), channel(0), UINT8_MAX}) return false;
            }
        }
        return true;
    }

private:
    TemporaryDirectory directory_;
    std::string size_ = std::to_string(kSize.x) + 'x' + std::to_string(kSize.y);
    std::string prefix_ = "cd '" + directory_.Path().string() + "' || exit\n";
    ChildProcess server_{prefix_ + "exec Xvfb -displayfd 1 -noreset -nocursor -fbdir . -screen 0 " + size_ +
                         "x24 >display"};
    std::optional<ChildProcess> player_;
};

struct RealWindow : testing::Test {
    Rect Around(Point2D at) const {
        const Point2D pixel = game.ToPixel(at);
        return {pixel.x - 30, pixel.y - 10, 60, 20};
    }

    void AwaitSame(Rect area, Harness::Caller caller = Harness::Caller::current()) {
        game.Frames(kRippleFrames);
        const Snapshot picture = game.Draw();
        if (!Within(kPatience, [&] { return desktop.Shows(picture, area); })) {
            StopTest("The window never showed the harness's picture.", caller);
        }
    }

    void Click(Point2D at, Harness::Caller caller = Harness::Caller::current()) {
        AwaitSame(Around(at), caller);
        const Point2D pixel = game.ToPixel(at);
        desktop.Do(Format("mousemove %i %i click 1", pixel.x, pixel.y).c_str());
        game.Tap(at);
    }

    void ClickBox(std::string_view text, BoxButton button) {
        game.WaitForText(text);
        Click(FindBoxButton(game, button));
    }

    Desktop desktop;
    Harness game{{.data = HarnessOptions::Data::Shipped, .boot = false, .window = kSize}};
};

TEST_F(RealWindow, TakesTheMouseToTheNameEntryAndANameFromTheKeyboard) {
    game.StartGame();
    game.WaitForText("Choose your language");
    Click(kEnglishButton);
    ClickBox("467 MB", BoxButton::Yes);
    ClickBox("download is complete", BoxButton::Ok);

    // The title takes a touch only once its logo has landed.
    WaitForScreen(game, "title_full");
    AwaitSame(Around(kTitleGround));
    const Snapshot title = game.Draw();
    const Rect ground = Around(kTitleGround);
    ASSERT_TRUE(Within(kPatience, [&] {
        if (!desktop.Shows(title, ground)) return true;
        desktop.Do("mousemove 5 400 click 1");
        return false;
    }));
    TouchTitle(game);

    for (const Point2D button : kTermsButtons) {
        WaitForTerms(game);
        Click(button);
    }
    WaitForMenu(game);
    Click(kLoneStart);
    WaitForScreen(game, "name_bg0");

    // The open editor covers the foot of the window.
    constexpr Rect kFoot = {150, 590, 60, 20};
    const Snapshot withoutEditor = game.Draw();
    Click(kNameBox);
    ASSERT_TRUE(Within(kPatience, [&] { return !desktop.Shows(withoutEditor, kFoot); }));
    desktop.Do("search --name Diptych windowfocus --sync");
    desktop.Do("type Robinx");
    desktop.Do("key BackSpace Return");
    game.Type("Robin");
    AwaitSame(Around(kNameBox));

    Click(kNameOk);
    WaitForScreen(game, "filesave_bg");
    Click(Slot(0));
    game.WaitForText("The game saves as you explore.");
    game.WaitForFadeIn();
    AwaitSame(Around({384, 540}));
    EXPECT_TRUE(desktop.ClosePlayer());
}

}  // namespace
