/*
 * Keeps each run of the engine bounded and repeatable. Four functions are replaced through the
 * linker's wrapping of symbols: the tick moves only when OS_Run is called, and waits for a frame
 * and jumps in a script are charged to the current game's budgets. Once one is used up, an
 * exception leads back to Play, which clears the screens and restores the system data.
 * LLVMFuzzerInitialize has to come first, since it builds the stage, writes the seeds and
 * completes the command line.
 */
#include "tests/fuzz/stage.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <ctime>
#include <exception>
#include <fstream>
#include <optional>

#include "platform/bridges/java.h"
#include "src/core.h"
#include "src/flow/puzzle_kinds.h"
#include "src/script/script_run.h"
#include "tests/harness/build_directory.h"
#include "tests/harness/package_mirror.h"
#include "tests/harness/temporary_directory.h"
#include "tests/monkey/monkey.h"
#include "tests/monkey/watchdog.h"

namespace fs = std::filesystem;

void WrapRun() asm("__wrap__Z6OS_Runv");
uint64_t WrapGetTick() asm("__wrap__Z10OS_GetTickv");
void WrapWaitVBlankIntr() asm("__wrap__Z17OS_WaitVBlankIntrv");
void WrapJumpTo(ScriptRun* run, int offset) asm("__wrap__ZN9ScriptRun6JumpToEi");
void RealJumpTo(ScriptRun* run, int offset) asm("__real__ZN9ScriptRun6JumpToEi");

namespace {

constexpr Point2D kWindow = {640, 1136};
constexpr int kMostJumps = 2000;
// Far more than any frame of the sample needs, even under the sanitizers; a script that keeps the game this
// busy without ending has shown what it can.
constexpr double kMostSeconds = 4;

constexpr Library kLibrary = {.onLoad = JNI_OnLoad,
                              .setViewSize = Java_com_Korvex_VN4S_MainActivity_setViewSize};

fs::path Sample() { return BuildDirectory() / "../release/sample"; }

struct OpenActivity : Activity {
    using Activity::Activity;
    using Activity::Machine;
};

// The members depend on one another in the order of their declaration: the activity needs the
// folders, the call needs the activity's machine, and both scopes need the call. Destruction runs
// in reverse, so moving a member can leave another one using something that is not there.
struct Stage {
    Stage() {
        fs::create_directories(directory / "files/data");
        activity.SetViewSize(kWindow);
    }

    TemporaryDirectory directory;
    PackageMirror package{directory / "package", Sample() / "tree"};
    OpenActivity activity{kLibrary,
                          {.package = package.Root(),
                           .store = Sample() / "game.pack",
                           .files = directory / "files",
                           .cloud = directory / "cloud",
                           .headless = true}};
    JavaMachine::NativeCall call{activity.Machine()};
    ActivityScope activityScope{call.Env(), call.This()};
    RenderThreadScope threadScope{call.Env()};
};

Stage& TheStage() {
    static Stage stage;
    return stage;
}

// Processor time, which a busy machine does not shorten.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

struct Game {
    Monkey monkey;
    int framesLeft = 0;
    int jumpsLeft = kMostJumps;
    double endsAt = ThreadSeconds() + kMostSeconds;
    bool timeIsUp = false;
};
std::optional<Game> game;
uint64_t ticks = 0;

struct TimeIsUp {};
std::jmp_buf wayOut;

// With 300 frames, the 301st wait is the one that ends the play. The flag stays set: if an
// exception is already under way and a destructor waits for a frame, that frame is allowed, and
// the first wait or jump after the unwinding throws again.
void Spend(int& budget) {
    if (--budget < 0 || ThreadSeconds() > game->endsAt) game->timeIsUp = true;
    if (game->timeIsUp && std::uncaught_exceptions() == 0) throw TimeIsUp();
}

// Some destructors end frames, and no exception gets out of those. Their screen is abandoned instead.
void PlayUntilTimeIsUp(const std::function<void()>& play) {
    std::set_terminate([] {
        // Any other exception that ends up here aborts, rather than being taken for the end of a
        // run.
        Require(game && game->timeIsUp, "the engine throws nothing");
        std::longjmp(wayOut, 1);
    });
    // setjmp answers 0 at first and 1 when the handler jumps back. This function must still be
    // running then, as longjmp requires; the destructors of the frames in between are not run.
    if (setjmp(wayOut) != 0) return;
    try {
        play();
    } catch (const TimeIsUp&) {
    }
}

void ClearStage() {
    DiscardPuzzle();
    sound.StopCarSound(0);  // or else the next screen would spend its frames waiting for silence
    sound.StopLoopSound();
    sound.StopMoveSound();
    Desktop().Editor().Cancel();
    OS_SetLanguage(kEnglish);
    for (const Layer layer : kAllLayers) {
        GX_SetLayer(layer);
        font.ClearFontScreen();
        G3X_Reset();
        GX_SetDispSelect(GXDispSelect::MainBelow);
        GX_SetViewRotate(kMainScreen, false);
    }
    GX_SetLayer(LAYER_GAME);
    video.Init();
    video.ClearAll();
    systemDS.sceneSpritesOn = true;
}

void WriteSeeds(const fs::path& corpus) {
    fs::create_directories(corpus);
    for (int count = 0; const Bytes& seed : Seeds())
        WriteBytes(corpus / ("seed" + std::to_string(count++)), seed);
}

}  // namespace

// A counted clock, so that timing does not depend on the speed of the machine. It is not set back
// between inputs.
void WrapRun() { ++ticks; }

uint64_t WrapGetTick() { return ticks; }

void WrapWaitVBlankIntr() {
    // Charged before the frame runs, so the throw that ends a play comes without another frame.
    if (game) Spend(game->framesLeft);
    RunGameFrames(1, game ? game->monkey.Next() : HostInput());
    TheStage().activity.Movies().Advance();
}

void WrapJumpTo(ScriptRun* run, int offset) {
    // This budget is for the whole play and no frame refills it, so a script that loops without
    // waiting ends at its 2001st jump at the latest.
    if (game) Spend(game->jumpsLeft);
    RealJumpTo(run, offset);
}

void Play(uint32_t monkeySeed, int frames, const std::function<void()>& play) {
    const SystemDataObject before = *systemData;
    srand48(monkeySeed);
    game.emplace(Game{Monkey(monkeySeed, Desktop().Editor()), frames});
    PlayUntilTimeIsUp(play);
    // Dropped before the clean-up, so that a frame waited for there costs no budget and gets no
    // input from the monkey. The system data is put back last, over whatever the clean-up changed.
    game.reset();
    ClearStage();
    *systemData = before;
}

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "It is not true that %s.\n", what);
    std::abort();
}

Activity& Desktop() { return TheStage().activity; }

fs::path FilesDirectory() { return TheStage().directory / "files"; }

// The most specific prefix is looked under first.
ScopedData::ScopedData(std::string_view path, Input content) : name_("data-en-EU" + std::string(path)) {
    TheStage().package.Write(name_, content);
}

ScopedData::~ScopedData() { TheStage().package.Remove(name_); }

std::vector<fs::path> SampleFiles(std::string_view folder, std::string_view extension) {
    std::vector<fs::path> files;
    for (const fs::path& language : fs::directory_iterator(Sample() / "tree")) {
        const fs::path root = language / folder;
        if (!fs::is_directory(root)) continue;
        for (const fs::path& file : fs::recursive_directory_iterator(root)) {
            if (file.extension() == extension) files.push_back(file);
        }
    }
    // Directories are listed in no specified order, and callers that take the first file need the
    // same one each time.
    std::sort(files.begin(), files.end());
    return files;
}

Bytes ReadBytes(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void WriteBytes(const fs::path& file, Input content) {
    fs::remove(file);  // truncating a file makes some file systems flush it
    std::ofstream(file, std::ios::binary) << AsText(content);
}

// Fresh pages are what costs most, so the allocator is told to reuse its own soon.
extern "C" const char* __asan_default_options() {
    return "handle_abort=1:detect_leaks=0:quarantine_size_mb=16:allocator_release_to_os_interval_ms=-1";
}

// Unless the command line names inputs of its own, the fuzzer works on its corpus.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    TheStage();
    systemDS.Init();
    static const std::string corpus = fs::read_symlink("/proc/self/exe").string() + "_corpus";
    WriteSeeds(corpus);

    // Static, as the corpus name is, because the fuzzer goes on using these pointers after this
    // function has returned.
    static std::vector<char*> arguments(*argv, *argv + *argc);
    const auto isOption = [](const char* argument) { return *argument == '-'; };
    // The program's own name is skipped. With no arguments, or with options alone such as
    // -runs=100, the corpus is added; naming a single file is enough to leave it out.
    if (std::all_of(arguments.begin() + 1, arguments.end(), isOption)) {
        arguments.push_back(const_cast<char*>(corpus.c_str()));
    }
    *argc = static_cast<int>(arguments.size());
    *argv = arguments.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FeedWatchdog();
    Fuzz({data, size});
    return 0;
}
