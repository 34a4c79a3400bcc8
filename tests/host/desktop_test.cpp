// The player's dealings with its user: the controls, the pace and the browser.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "host/browser.h"
#include "host/controls.h"
#include "host/frame_pacer.h"
#include "host/java/method_table.h"
#include "host/text_editor.h"
#include "tests/harness/temporary_directory.h"
#include "tests/harness/text_file.h"

namespace {

using namespace std::chrono_literals;

// Feeds made-up SDL events to the controls, with no window and no event queue.
class ControlsTest : public testing::Test {
protected:
    void Strike(SDL_Keycode key) {
        controls.Handle({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}});
        controls.Handle({.key = {.type = SDL_KEYUP, .keysym = {.sym = key}}});
    }
    void Type(std::string_view text) {
        SDL_Event event = {.text = {.type = SDL_TEXTINPUT}};
        // The event's buffer is small and fixed, 32 bytes in SDL 2 with the closing zero, and
        // nothing here checks the length. The rest of the buffer is already zero.
        std::ranges::copy(text, event.text.text);
        controls.Handle(event);
    }
    void OpenEditor(std::string text) {
        // The table is needed only to reach the method; the editor stays open after it is gone.
        MethodTable methods;
        editor.Bind(methods);
        methods.Call(*methods.Find("UI_StartEditText", "(Ljava/lang/String;I)V"),
                     std::array<JavaValue, 2>{text, 1});
    }

    // Declared before the controls, which are constructed from it.
    TextEditor editor;
    Controls controls{editor};
};

TEST_F(ControlsTest, NoClickOrKeyIsTooQuickToBeSeen) {
    controls.Handle({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 5, .y = 6}});
    controls.Handle({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 9, .y = 9}});
    Strike(SDLK_ESCAPE);

    // Press and release have both arrived before the first Take, yet each gets a frame of its own.
    // The press keeps its own place, 5, and not the 9 of the release. Escape then shows as KEY_B
    // for one frame.
    const HostInput press = controls.Take();
    EXPECT_EQ(press.touchCount, 1);
    EXPECT_EQ(press.fingers[0].x, 5);
    EXPECT_EQ(controls.Take().touchCount, 0);
    EXPECT_EQ(controls.Take().keys, KEY_B);
    EXPECT_EQ(controls.Take().keys, 0);
}

TEST_F(ControlsTest, TheOpenEditorTakesTheKeyboard) {
    OpenEditor("Z");
    Type("oé");
    // Removes a whole character and not a byte: é takes two bytes in UTF-8, and "Zoé" must become
    // "Zo" for the result to be "Zoë".
    Strike(SDLK_BACKSPACE);
    Type("ë");
    Strike(SDLK_RETURN);
    Type("ignored");
    EXPECT_FALSE(editor.IsOpen());
    EXPECT_EQ(editor.Text(), "Zoë");

    OpenEditor("Tamo");
    Type("x");
    Strike(SDLK_ESCAPE);
    EXPECT_FALSE(editor.IsOpen());
    EXPECT_EQ(editor.Text(), "Tamo");
    // The editor used up the Escape that closed it; otherwise it would arrive here as KEY_B.
    EXPECT_EQ(controls.Take().keys, 0);
}

TEST(FramePacer, GivesSixtyFramesASecondAtAnyRefreshRateAndForgivesAStall) {
    const FramePacer::Clock::time_point start(1h);
    for (const int refreshRate : {24, 60, 75, 144}) {
        FramePacer pacer(start);
        int frames = 0;
        for (int i = 0; i <= 10 * refreshRate; ++i) {
            // Multiplying before dividing keeps the rounding of each time below a microsecond
            // instead of adding it up over ten seconds. At 24 Hz a refresh must give two or three
            // frames, at 144 Hz often none.
            frames += pacer.Take(start + i * 1'000'000us / refreshRate, 6);
        }
        EXPECT_NEAR(frames, 600, 1) << refreshRate;
        // About 50 seconds have passed since the last call, some 3000 frames, but the pacer must
        // not make up for them, even with a limit as high as 100.
        EXPECT_LT(pacer.Take(start + 1min, 100), 10);
    }
}

TEST(Browser, OpensOnlyWebAddressesAndThePackagesPages) {
    const TemporaryDirectory directory;
    WriteTextFile(directory / "package/data/index.html", "help");
    WriteTextFile(directory / "outside", "secret");
    Browser browser(directory / "package", true);

    EXPECT_TRUE(browser.OpenLink("https://example.com/"));
    EXPECT_TRUE(browser.OpenPage("data/index.html"));
    // "data/../../outside" and the absolute path both name the file written above, so they are
    // refused for where they lie and not for being absent. "data" exists as well, but is a folder.
    for (const std::string& name :
         std::vector<std::string>{"", "--help", "file:///", "data", "data/none.html", "data/../../outside",
                                  directory / "outside"}) {
        EXPECT_FALSE(browser.OpenLink(name)) << name;
        EXPECT_FALSE(browser.OpenPage(name)) << name;
    }
}

}  // namespace
