/*
 * Plays the game from the test's thread, one frame at a time. Gestures and waits change or keep
 * State::input and end in State::RunFrame, which records the input and runs a single frame with
 * it. Functions reach the game thread through game_jobs, and what the engine did is read back from
 * EngineWatch and the canvases. Drawing takes another way, through the activity's render entry,
 * and opens a window only when first needed.
 */
#include "tests/harness/harness.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "host/options.h"
#include "host/window.h"
#include "platform/bridges/java.h"
#include "src/system.h"
#include "tests/harness/build_directory.h"
#include "tests/harness/engine_watch.h"
#include "tests/harness/game_jobs.h"
#include "tests/harness/package_mirror.h"
#include "tests/harness/replay_recorder.h"
#include "tests/harness/screen_reading.h"
#include "tests/harness/stop_test.h"
#include "tests/harness/temporary_directory.h"
#include "tools/script/assembler.h"

namespace fs = std::filesystem;

namespace {

using Data = HarnessOptions::Data;

constexpr long kSeed = 1;
constexpr Point2D kUsualWindow = {640, 1136};
constexpr char kWindowVariable[] = "DIPTYCH_WINDOW";

constexpr Library kLinkedLibrary = {
    JNI_OnLoad,
    Java_com_Korvex_VN4S_MainActivity_render,
    Java_com_Korvex_VN4S_MainActivity_setViewSize,
    Java_com_Korvex_VN4S_MainActivity_suspend,
    Java_com_Korvex_VN4S_MainActivity_resume,
    Java_com_Korvex_VN4S_MainActivity_MO_1CreateTexture,
};

fs::path SamplePackage(Data data) {
    // An empty path tells PackageMirror to link nothing, so the package starts as a bare folder.
    if (data == Data::None) return {};
    return BuildDirectory() / (data == Data::Whole ? "sample/tree" : "sample/package");
}

ActivitySettings MakeSettings(const HarnessOptions& options, const TemporaryDirectory& directory) {
    ActivitySettings settings = {
        .package = directory / "package",
        .store = options.store.empty() ? BuildDirectory() / "sample/game.pack" : options.store,
        .files = options.files.empty() ? directory / "files" : options.files,
        .cloud = options.cloud.empty() ? directory / "cloud" : options.cloud,
        .headless = true,
    };
    // The files directory has to exist before the activity starts; the package's folder is made by
    // PackageMirror.
    fs::create_directories(settings.files);
    return settings;
}

// Lets the test's thread use the bridges, as the render thread may while it draws.
struct BridgeAccess {
    explicit BridgeAccess(JavaMachine& machine) : call(machine) {}

    // The order matters: both scopes are built from this call's environment and must end before it
    // does. The last one is optional so that RunFrame can drop it alone.
    JavaMachine::NativeCall call;
    ActivityScope activity{call.Env(), call.This()};
    std::optional<RenderThreadScope> renderThread{std::in_place, call.Env()};
};

}  // namespace

Point2D DefaultWindow() {
    const char* size = std::getenv(kWindowVariable);
    return size ? ParseSize(kWindowVariable, size) : kUsualWindow;
}

struct Harness::State {
    explicit State(const HarnessOptions& chosen) : options(chosen) {}

    void RunFrame() {
        // Recorded before the frame runs, so that the replay holds the input which this frame is
        // about to get.
        if (recorder) recorder->Frame(input);
        // The test's thread gives up its scope while the frame runs and takes a new one
        // afterwards, so the bridges can be used between frames. `access` must be filled by then,
        // which the constructor sees to with its first AsActivity.
        access->renderThread.reset();
        RunGameFrames(1, input);
        access->renderThread.emplace(access->call.Env());
        ++frame;
    }

    // The entry points open their own scopes.
    void AsActivity(const auto& call) {
        access.reset();
        call();
        access.emplace(activity.Machine());
    }

    // The condition is tested before each frame, so one that already holds costs no frame. With a
    // patience of 3 it is tested four times and at most three frames run.
    void Wait(const std::string& what, const std::function<bool()>& condition, int patience, Caller caller) {
        for (int waited = 0; !condition(); ++waited) {
            if (waited >= patience) {
                StopTest("Waited " + std::to_string(waited) + " frames in vain for " + what + Describe(),
                         caller);
            }
            RunFrame();
        }
    }

    std::string Describe() const {
        return ", until frame " + std::to_string(frame) + ".\n  the function " +
               (game_jobs::Busy() ? "is running" : "has returned") +
               "\n  main background: " + watch.backgrounds[kMainScreen][kBG3] +
               "\n  sub background: " + watch.backgrounds[kSubScreen][kBG3] + DescribeCanvases();
    }

    HarnessOptions options;
    // The members are built in this order: the settings need the directory, the package needs the
    // settings, and the activity starts when the package and the watch are in place. They are
    // destroyed in reverse, so the temporary directory outlives its users.
    TemporaryDirectory directory;
    ActivitySettings settings = MakeSettings(options, directory);
    PackageMirror package{settings.package, SamplePackage(options.data)};
    EngineWatch watch{options.data != Data::None};
    std::vector<std::string> excused;

    std::optional<Window> window;  // from the first drawing on
    ScriptedActivity activity{kLinkedLibrary, settings};
    std::optional<BridgeAccess> access;

    std::optional<ReplayRecorder> recorder;
    HostInput input;
    int frame = 0;
};

Rgba Snapshot::At(Point2D pixel) const {
    if (pixel.x < 0 || pixel.x >= width || pixel.y < 0 || pixel.y >= height) {
        StopTest("The window has no pixel " + std::to_string(pixel.x) + ", " + std::to_string(pixel.y));
    }
    // Pixels lie row by row: in a window 640 wide, (5, 2) is entry 2 * 640 + 5 = 1285.
    return pixels[pixel.y * width + pixel.x];
}

Harness::Harness(const HarnessOptions& options) {
    static bool used = false;
    // The flag is never cleared, so a second Harness is refused even after the first has been
    // destroyed.
    if (std::exchange(used, true)) {
        StopTest("There is one Harness to a process: use ctest, or pick one test with --gtest_filter.");
    }
    state_ = std::make_unique<State>(options);
    if (!options.record.empty()) state_->recorder.emplace(options.record);
    // Comes before the first frame, since this call also fills `access`, which RunFrame uses.
    state_->AsActivity([&] { Activity().SetViewSize(options.window); });
    if (options.boot) Run([] { systemDS.Init(); });
    // Seeded after booting, so that random numbers drawn by Init do not shift the sequence which
    // the test sees.
    srand48(kSeed);
}

Harness::~Harness() {
    if (state_->options.data == Data::None) return;
    for (const std::string& thing : state_->watch.missing) {
        // An excuse counts wherever it occurs in the entry: "title.png" excuses "picture :
        // /bg/title.png". Each remaining entry adds a failure of its own, so one run reports them
        // all.
        const auto excuses = [&](const std::string& name) { return thing.find(name) != std::string::npos; };
        if (std::ranges::none_of(state_->excused, excuses)) ADD_FAILURE() << "The data lacks the " << thing;
    }
}

void Harness::Start(std::function<void()> function) {
    // Post would replace the function object while the game thread is still executing it.
    if (Running()) StopTest("The game thread is still running the previous function.");
    game_jobs::Post(std::move(function));
    state_->RunFrame();
}

void Harness::StartGame() {
    if (state_->options.boot || Running()) StopTest("StartGame needs an idle harness with boot = false.");
    game_jobs::PostGameMain();
    state_->RunFrame();
    // The seed is set after the game's first frame, so whatever that frame draws from the
    // generator does not count.
    srand48(kSeed);
}

bool Harness::Running() const { return game_jobs::Busy(); }

int Harness::Finish(int patience, Caller caller) {
    state_->Wait(
        "the function to return", [&] { return !Running(); }, patience, caller);
    // Counted since Post, so the frame that Start ran is included, not just those waited for here.
    return game_jobs::FramesEnded();
}

int Harness::Run(std::function<void()> function, int patience, Caller caller) {
    Start(std::move(function));
    return Finish(patience, caller);
}

void Harness::Frames(int count) {
    for (int i = 0; i < count; ++i) state_->RunFrame();
}

void Harness::WaitUntil(const std::function<bool()>& condition, int patience, Caller caller) {
    state_->Wait("a condition", condition, patience, caller);
}

void Harness::WaitForFadeIn(int patience, Caller caller) {
    state_->Wait("the screens to fade in", GameLayerIsFadedIn, patience, caller);
    Frames(1);
}

void Harness::WaitForText(std::string_view text, int patience, Caller caller) {
    state_->Wait(
        "the text \"" + std::string(text) + '"', [&] { return Shows(text); }, patience, caller);
}

// The finger stays down after this frame, and frames that follow repeat the touch until Release.
void Harness::Press(Point2D at) {
    // Converted at the moment of the press, so the layout that the game has selected now decides
    // the pixel.
    const Point2D pixel = LogicalToPixel(kMainScreen, at);
    state_->input.fingers[0] = {static_cast<float>(pixel.x), static_cast<float>(pixel.y)};
    state_->input.touchCount = 1;
    Frames(1);
}

void Harness::Move(Point2D to) { Press(to); }

void Harness::Release() {
    // Only the count falls; the last position stays in `fingers`.
    state_->input.touchCount = 0;
    Frames(1);
}

void Harness::Tap(Point2D at) {
    Press(at);
    Frames(1);
    Release();
}

void Harness::Drag(Point2D from, Point2D to, int steps) { Stroke(std::array{from, to}, steps); }

void Harness::Stroke(std::span<const Point2D> path, int stepsPerLeg) {
    // A path of one point is still pressed and released; an empty one costs no frame.
    if (path.empty()) return;
    Press(path.front());
    for (size_t leg = 1; leg < path.size(); ++leg) {
        const Point2D way = path[leg] - path[leg - 1];
        for (int step = 1; step <= stepsPerLeg; ++step) {
            // Each step is measured from the start of its leg, so rounding does not add up and the
            // last step lands exactly on the point. A way of 100 in 8 steps gives 12, 25, 37, 50,
            // 62, 75, 87 and 100. With the press and the release, that leg takes ten frames.
            Move(path[leg - 1] + Point2D{way.x * step / stepsPerLeg, way.y * step / stepsPerLeg});
        }
    }
    Release();
}

void Harness::Key(uint16_t keys) {
    const int held = state_->input.keys;
    state_->input.keys = held | keys;
    Frames(1);
    // Other held keys stay down, but a key named here comes up even if HoldKeys held it: 0x3 held
    // and 0x1 pressed leaves 0x2.
    state_->input.keys = held & ~keys;
    Frames(1);
}

void Harness::HoldKeys(uint16_t keys) { state_->input.keys = keys; }

void Harness::SetInput(const HostInput& input) { state_->input = input; }

void Harness::Type(std::string_view text, int patience, Caller caller) {
    // The answer needs an open editor, so the wait comes first. The frame at the end lets the game
    // go on with the text.
    state_->Wait(
        "the text editor", [&] { return Activity().Editor().IsOpen(); }, patience, caller);
    Activity().Editor().Answer(text);
    if (state_->recorder) state_->recorder->Text(text);
    Frames(1);
}

void Harness::WriteFile(std::string_view path, std::string_view content) {
    WriteFile(path, std::vector<uint8_t>(content.begin(), content.end()));
}

void Harness::WriteFile(std::string_view path, std::span<const uint8_t> content) {
    state_->package.Write(path, content);
}

void Harness::WriteScript(std::string_view path, std::string_view source) {
    WriteFile(path, AssembleScript(source, path));
}

void Harness::RemoveFile(std::string_view path) {
    state_->package.Remove(path);
    // The excuse starts at the first slash, which drops the package folder:
    // "data-fr/stext/sys_1.txt" excuses "/stext/sys_1.txt". A data path is kept whole.
    MayLack(path.substr(std::min(path.find('/'), path.size() - 1)));
}

void Harness::MayLack(std::string_view name) { state_->excused.emplace_back(name); }

const fs::path& Harness::Package() const { return state_->package.Root(); }
const fs::path& Harness::Files() const { return state_->settings.files; }
ScriptedActivity& Harness::Activity() { return state_->activity; }

// The list is emptied as it is handed over, so each cue is reported once.
std::vector<std::string> Harness::TakeSounds() { return std::exchange(state_->watch.sounds, {}); }
std::string Harness::Text(Screen screen, Layer layer) const { return CanvasText(screen, layer); }
bool Harness::Shows(std::string_view text) const { return AnyCanvasShows(text); }
std::vector<Rect> Harness::Sprites(std::string_view texture) const { return SpriteAreas(texture); }

std::string Harness::Background(Screen screen, int plane) const {
    return state_->watch.backgrounds.at(screen).at(plane);
}

// Goes past RunFrame: these frames are neither recorded nor added to the frame number in a wait's
// message.
void Harness::Render(int frames, const HostInput& input) {
    if (!state_->window) state_->window.emplace(state_->options.window, true);
    state_->AsActivity([&] { Activity().RenderGame(frames, input); });
}

Snapshot Harness::Draw() {
    // Zero frames draw the present state without letting the game advance, so taking a picture
    // does not disturb the test's count of frames.
    Render(0, state_->input);
    const png::Picture picture = state_->window->Capture();
    Snapshot snapshot{picture.width, picture.height};
    snapshot.pixels.reserve(picture.rgba.size() / sizeof(Rgba));
    // The picture is a flat run of bytes, so each round steps over one whole pixel.
    for (auto byte = picture.rgba.begin(); byte != picture.rgba.end(); byte += sizeof(Rgba)) {
        snapshot.pixels.push_back({byte[0], byte[1], byte[2], byte[3]});
    }
    return snapshot;
}

Point2D Harness::ToPixel(Point2D logical, Screen screen) const {
    const bool swapped = GX_SetDispSelect() == GXDispSelect::MainAbove;
    // With MainAbove the two screens trade places: kMainScreen gives true != true, so kSubScreen
    // is used. Otherwise each screen keeps its own.
    return LogicalToPixel((screen == kMainScreen) != swapped ? kMainScreen : kSubScreen, logical);
}

void Harness::Screenshot(std::string_view name) {
    // The replay notes the shot even when no directory is set and no picture is saved.
    if (state_->recorder) state_->recorder->Shot(name);
    const char* directory = std::getenv("DIPTYCH_SHOTS");
    if (!directory) return;
    Render(0, state_->input);
    fs::create_directories(directory);
    EXPECT_TRUE(png::Write(fs::path(directory) / (std::string(name) + ".png"), state_->window->Capture()));
}

void Harness::SuspendAndResume(bool loseContext) {
    state_->AsActivity([&] {
        Activity().Suspend();
        // The context goes while the activity is suspended. Before the first drawing there is no
        // window to lose one, yet Resume is still told of the loss.
        if (loseContext && state_->window) state_->window->LoseContext();
        Activity().Resume(loseContext);
    });
}
