// Runs any part of the game on the real game thread, against the desktop activity and the sample's data,
// and plays it frame by frame from the test.
//
//     Harness game;
//     int answer = -1;
//     game.Start([&] { answer = oDialogObject(DialogSize::Medium).DoYesNoDialog("Ready?"); });
//     game.WaitForText("Ready?");
//     game.Key(KEY_B);
//     game.Finish();
//     EXPECT_EQ(answer, 0);
//
// Between frames the game thread sleeps, so the test may read and change the game's state and call whatever
// ends no frame. A wait that runs out says what the screen showed and fails the test at once. There is one
// Harness to a process.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/display/layer.h"
#include "platform/geometry.h"
#include "platform/input.h"
#include "tests/harness/scripted_activity.h"

// 640x1136, or the WxH in DIPTYCH_WINDOW.
Point2D DefaultWindow();

struct HarnessOptions {
    enum class Data {
        Whole,    // the sample's whole tree lies in the package
        Shipped,  // the sample's package as it ships, and its pack waiting in the store
        None,
    };

    Data data = Data::Whole;
    bool boot = true;  // runs systemDS.Init(); without it only the platform layer is ready
    Point2D window = DefaultWindow();
    std::filesystem::path files;   // the files directory; a new, temporary one when empty
    std::filesystem::path cloud;   // the account service's folder; likewise
    std::filesystem::path store;   // the pack that a download delivers; the sample's when empty
    std::filesystem::path record;  // a replay to write: the touches, the typing and the screenshots
};

// The window's pixels.
struct Snapshot {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    Rgba At(Point2D pixel) const;
    bool operator==(const Snapshot&) const = default;
};

class Harness {
public:
    static constexpr int kPatience = 3000;  // frames
    using Caller = std::source_location;    // the line that a wait which runs out is blamed on

    explicit Harness(const HarnessOptions& options = {});

    // Fails the test if the game asked for something that the data lacks: see MayLack.
    ~Harness();

    // Running.

    // Starts a function on the game thread and runs its first frame.
    void Start(std::function<void()> function);
    // Starts the whole game, as the activity does. For a harness that has not booted.
    void StartGame();
    bool Running() const;
    // Runs frames until the function has returned; answers the number of frames that it ended in all.
    int Finish(int patience = kPatience, Caller caller = Caller::current());
    int Run(std::function<void()> function, int patience = kPatience, Caller caller = Caller::current());

    void Frames(int count);
    void WaitUntil(const std::function<bool()>& condition, int patience = kPatience,
                   Caller caller = Caller::current());
    // Until both of the game layer's screens (or its only one) are at normal brightness, and a frame more.
    void WaitForFadeIn(int patience = kPatience, Caller caller = Caller::current());
    // Until any canvas shows this; spaces, line breaks and "&" count for nothing.
    void WaitForText(std::string_view text, int patience = kPatience, Caller caller = Caller::current());

    // Input, in logical coordinates of the main screen of the layer that the game has selected.

    void Press(Point2D at);  // one frame each
    void Move(Point2D to);
    void Release();
    void Tap(Point2D at);  // two frames down, one up
    void Drag(Point2D from, Point2D to, int steps = 8);
    void Stroke(std::span<const Point2D> path, int stepsPerLeg = 8);
    void Key(uint16_t keys);                // one frame down, one up
    void HoldKeys(uint16_t keys);           // from the next frame on; 0 lets go
    void SetInput(const HostInput& input);  // likewise, with the fingers in window pixels
    // Waits for the text editor, answers it, closes it and runs a frame.
    void Type(std::string_view text, int patience = kPatience, Caller caller = Caller::current());

    // Data, by paths of the data tree. Changes stay within this test. A name that does not start with "/"
    // is a file of the package, such as "data-fr/stext/sys_1.txt".

    void WriteFile(std::string_view path, std::string_view content);
    void WriteFile(std::string_view path, std::span<const uint8_t> content);
    // Assembles the data tool's script language.
    void WriteScript(std::string_view path, std::string_view source);
    // Also excuses the file's absence.
    void RemoveFile(std::string_view path);
    // Excuses every missing file, picture, animation or cue whose name contains this.
    void MayLack(std::string_view name);

    const std::filesystem::path& Package() const;
    const std::filesystem::path& Files() const;
    ScriptedActivity& Activity();

    // What the player hears and sees.

    // The cues started since the last call, such as "SE_003".
    std::vector<std::string> TakeSounds();
    // The characters on a canvas, in drawing order.
    std::string Text(Screen screen = kMainScreen, Layer layer = LAYER_GAME) const;
    bool Shows(std::string_view text) const;
    // Where the sprites of the sheet with this texture ("/ani/coin.png") are drawn now, on any layer.
    std::vector<Rect> Sprites(std::string_view texture) const;
    // The picture loaded last into a plane of the game layer, such as "/bg/title.png".
    std::string Background(Screen screen = kMainScreen, int plane = 3) const;

    // Draws on real GL. Frames run without drawing unless one of these asks.
    Snapshot Draw();
    // One call of the library's render entry, with input in window pixels.
    void Render(int frames, const HostInput& input);
    Point2D ToPixel(Point2D logical, Screen screen = kMainScreen) const;
    // Saves <name>.png in the directory named by DIPTYCH_SHOTS; does nothing when that is unset.
    void Screenshot(std::string_view name);
    // Suspends and resumes, by default with the GL context lost in between.
    void SuspendAndResume(bool loseContext = true);

private:
    struct State;
    std::unique_ptr<State> state_;
};
