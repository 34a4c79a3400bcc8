// The player in a window of a real X server, with the server's mouse and keyboard. The harness plays one step
// ahead of it, to know what the window must show before each click.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "host/png.h"
#include "tests/flow/child_process.h"
#include "tests/harness/build_directory.h"
#include "tests/harness/temporary_directory.h"
#include "tests/harness/text_file.h"
#include "tests/story/start_menu_play.h"

namespace fs = std::filesystem;

namespace {

using namespace start_menu;
using namespace std::chrono_literals;

constexpr Point2D kSize = {360, 640};
constexpr Point2D kScreen = {1000, 1100};  // room for the window at each of its sizes
constexpr Rect kWhole = {0, 0, kSize.x, kSize.y};
constexpr Point2D kTitleGround = {384, 1070};  // where nothing moves
constexpr Point2D kBagButton = {650, 50};
constexpr Point2D kJournal = {150, 150};
constexpr auto kPatience = 120s;
constexpr int kRippleFrames = 60;  // until the last touch has left no trace

// Windows of other aspects, and where each must show the picture: as large as fits, in the middle.
struct Resized {
    Point2D window;
    Rect shown;
};
constexpr Resized kResized[] = {{{1000, 700}, {303, 0, 394, 700}}, {{400, 1100}, {0, 194, 400, 711}}};

std::string Dimensions(Point2D size) { return std::to_string(size.x) + 'x' + std::to_string(size.y); }

bool Within(std::chrono::seconds time, const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + time;
    for (; !condition(); std::this_thread::sleep_for(50ms)) {
        if (std::chrono::steady_clock::now() > end) return false;
    }
    return true;
}

// The save file of a device whose first start is behind it, with a game left in the first room.
std::string SavedInTheFirstRoom() {
    const TemporaryDirectory directory;
    ChildProcess saving(std::function([&] {
        const Harness game({.files = directory / "files"});
        SystemDataObject& saved = *systemData;
        saved.saveIndex.language = kEnglish;
        saved.saveIndex.termsAccepted = true;
        saved.SetName("Wren");
        saved.Puzzle(kPuzzleOpening).SetCompleted();
        saved.currentRoom = saved.slotInfo = kFirstRoom;
        saved.GameMode = saved.nextGameMode = Mode::Room;
        ASSERT_TRUE(saved.DoSave(0, true));
    }));
    if (!saving.Finish()) StopTest("The game could not be saved.");
    return ReadTextFile(directory / "files/save.bin");
}

// A server whose screen has the player's window in its top left corner.
class Desktop {
public:
    // With a save file, the player starts with it.
    explicit Desktop(const std::string& save) {
        const auto display = [&] { return ReadTextFile(directory_ / "display"); };
        if (!Within(kPatience, [&] { return display().ends_with('\n'); })) StopTest("Xvfb does not start.");
        prefix_ += "export DISPLAY=:" + display();
        // The message bus's library, which SDL loads, keeps a block for good.
        WriteTextFile(directory_ / "leaks", "leak:libdbus-1.so\n");
        prefix_ +=
            "export SDL_AUDIODRIVER=dummy "
            "LSAN_OPTIONS=suppressions=leaks:print_suppressions=0:$LSAN_OPTIONS\n";
        if (!save.empty()) WriteTextFile(directory_ / "files/save.bin", save);
        player_.emplace(prefix_ + "exec '" + (BuildDirectory() / "diptych").string() +
                        "' --files files --size " + Dimensions(kSize));
        Do("search --sync --name Diptych windowmove --sync 0 0");
    }

    void Do(const std::string& action) { EXPECT_TRUE(ChildProcess(prefix_ + "xdotool " + action).Finish()); }
    bool ClosePlayer() { return player_->Stop(); }

    // Resizes the window as its user would, by its corner.
    void Resize(const Resized& resized) {
        Do("search --name Diptych windowsize --sync " + std::to_string(resized.window.x) + ' ' +
           std::to_string(resized.window.y));
        shown_ = resized.shown;
    }

    // Where the middle of a pixel of the picture is on the screen.
    Point2D OnScreen(Point2D pixel) const {
        return {shown_.x + (2 * pixel.x + 1) * shown_.w / (2 * kSize.x),
                shown_.y + (2 * pixel.y + 1) * shown_.h / (2 * kSize.y)};
    }

    // Whether the window shows this area of the picture where it should. Scaled, each pixel of the screen
    // blends the pixels of the picture around the one beneath it.
    bool Shows(const Snapshot& picture, Rect area) const {
        const std::string dump = Dump();
        const int reach = shown_ == kWhole ? 0 : 1;
        const Point2D first = Corner({area.x, area.y});
        const Point2D end = Corner({area.x + area.w, area.y + area.h});
        for (int y = first.y; y < end.y; ++y) {
            for (int x = first.x; x < end.x; ++x) {
                const Point2D beneath = {(2 * (x - shown_.x) + 1) * kSize.x / (2 * shown_.w),
                                         (2 * (y - shown_.y) + 1) * kSize.y / (2 * shown_.h)};
                if (!Blends(picture, beneath, reach, Pixel(dump, {x, y}))) return false;
            }
        }
        return true;
    }

    // With DIPTYCH_SHOTS set, leaves the whole screen there as <name>.png.
    void Screenshot(const std::string& name) const {
        const char* directory = std::getenv("DIPTYCH_SHOTS");
        if (!directory) return;
        const std::string dump = Dump();
        png::Picture picture{kScreen.x, kScreen.y};
        for (int y = 0; y < kScreen.y; ++y) {
            for (int x = 0; x < kScreen.x; ++x) {
                const Rgba pixel = Pixel(dump, {x, y});
                picture.rgba.insert(picture.rgba.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
            }
        }
        fs::create_directories(directory);
        EXPECT_TRUE(png::Write(fs::path(directory) / (name + ".png"), picture));
    }

private:
    // Where a corner of the picture's pixels is on the screen.
    Point2D Corner(Point2D pixel) const {
        return {shown_.x + pixel.x * shown_.w / kSize.x, shown_.y + pixel.y * shown_.h / kSize.y};
    }

    // Whether each channel of `seen` lies between the least and the most of the picture's pixels within
    // `reach` of `beneath`.
    static bool Blends(const Snapshot& picture, Point2D beneath, int reach, Rgba seen) {
        const auto within = [&](auto channel) {
            uint8_t least = UINT8_MAX;
            uint8_t most = 0;
            for (int y = std::max(beneath.y - reach, 0); y <= std::min(beneath.y + reach, kSize.y - 1); ++y) {
                for (int x = std::max(beneath.x - reach, 0); x <= std::min(beneath.x + reach, kSize.x - 1);
                     ++x) {
                    least = std::min(least, picture.At({x, y}).*channel);
                    most = std::max(most, picture.At({x, y}).*channel);
                }
            }
            return least <= seen.*channel && seen.*channel <= most;
        };
        return within(&Rgba::r) && within(&Rgba::g) && within(&Rgba::b);
    }

    std::string Dump() const { return ReadTextFile(directory_ / "Xvfb_screen0"); }

    // The server's dump of its screen ends with the pixels, as blue, green, red and a spare byte.
    static Rgba Pixel(const std::string& dump, Point2D at) {
        constexpr size_t kPixelSize = 4;
        const size_t first = dump.size() - kPixelSize * kScreen.x * kScreen.y;
        const size_t pixel = first + kPixelSize * (at.y * kScreen.x + at.x);
        const auto channel = [&](int n) { return static_cast<uint8_t>(dump.at(pixel + n)); };
        return {channel(2), channel(1), channel(0), UINT8_MAX};
    }

    TemporaryDirectory directory_;
    std::string prefix_ = "cd '" + directory_.Path().string() + "' || exit\n";
    ChildProcess server_{prefix_ + "exec Xvfb -displayfd 1 -noreset -nocursor -fbdir . -screen 0 " +
                         Dimensions(kScreen) + "x24 >display"};
    std::optional<ChildProcess> player_;
    Rect shown_ = kWhole;  // where the window shows the picture
};

struct RealWindow : testing::Test {
    // With a save file, the harness and the player each start with a copy.
    explicit RealWindow(const std::string& save = {}) : desktop(save) {
        if (!save.empty()) WriteTextFile(game.Files() / "save.bin", save);
    }

    Rect Around(Point2D at) const {
        const Point2D pixel = game.ToPixel(at);
        return {pixel.x - 30, pixel.y - 10, 60, 20};
    }

    // What the picture shows of this sheet's texture on the sub screen, such as "/ani/map_place.png".
    Rect Plate(std::string_view texture) const {
        const std::vector<Rect> areas = game.Sprites(texture);
        if (areas.empty()) StopTest("Nothing shows " + std::string(texture));
        const Rect area = areas.front();
        const Point2D first = game.ToPixel({area.x, area.y}, kSubScreen);
        const Point2D end = game.ToPixel({area.x + area.w, area.y + area.h}, kSubScreen);
        const Point2D shownFirst = {std::max(first.x, 0), std::max(first.y, 0)};
        const Point2D shownEnd = {std::min(end.x, kSize.x), std::min(end.y, kSize.y)};
        return {shownFirst.x, shownFirst.y, shownEnd.x - shownFirst.x, shownEnd.y - shownFirst.y};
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
        const Point2D pixel = desktop.OnScreen(game.ToPixel(at));
        desktop.Do(Format("mousemove %i %i click 1", pixel.x, pixel.y).c_str());
        game.Tap(at);
    }

    void ClickBox(std::string_view text, BoxButton button) {
        game.WaitForText(text);
        Click(FindBoxButton(game, button));
    }

    void DownloadThePack() {
        ClickBox("467 MB", BoxButton::Yes);
        ClickBox("download is complete", BoxButton::Ok);
    }

    // The title takes a touch only once its logo has landed.
    void TouchTheTitle() {
        WaitForScreen(game, "title_full");
        AwaitSame(Around(kTitleGround));
        const Snapshot title = game.Draw();
        const Rect ground = Around(kTitleGround);
        const bool touched = Within(kPatience, [&] {
            if (!desktop.Shows(title, ground)) return true;
            desktop.Do("mousemove 5 400 click 1");
            return false;
        });
        if (!touched) StopTest("The title never took a click.");
        TouchTitle(game);
    }

    Desktop desktop;
    Harness game{{.data = HarnessOptions::Data::Shipped, .boot = false, .window = kSize}};
};

struct SavedGameInRealWindow : RealWindow {
    SavedGameInRealWindow() : RealWindow(SavedInTheFirstRoom()) {}
};

TEST_F(RealWindow, TakesTheMouseToTheNameEntryAndANameFromTheKeyboard) {
    game.StartGame();
    game.WaitForText("Choose your language");
    Click(kEnglishButton);
    DownloadThePack();
    TouchTheTitle();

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

// The room writes its name and its purpose once, on plates that it draws in every frame.
TEST_F(SavedGameInRealWindow, KeepsThePictureWholeWhenResizedAndTakesClicksWhereTheyAreSeen) {
    game.StartGame();
    DownloadThePack();
    TouchTheTitle();
    WaitForMenu(game);
    Click(kContinue);
    WaitForScreen(game, "fileload_bg");
    Click(Slot(0));
    const std::string room = "room_" + std::to_string(kFirstRoom) + "_bg";
    WaitForScreen(game, room);

    for (const Resized& resized : kResized) {
        desktop.Resize(resized);
        for (const std::string_view plate : {"/ani/map_place.png", "/ani/map_purpose.png"}) {
            AwaitSame(Plate(plate));
        }
        desktop.Screenshot("room_" + Dimensions(resized.window));

        Click(kBagButton);
        WaitForScreen(game, "new_bag");
        AwaitSame(Around(kJournal));
        desktop.Screenshot("bag_" + Dimensions(resized.window));

        desktop.Do("search --name Diptych windowfocus --sync key Escape");
        game.Key(KEY_B);
        WaitForScreen(game, room);
    }
    EXPECT_TRUE(desktop.ClosePlayer());
}

}  // namespace
