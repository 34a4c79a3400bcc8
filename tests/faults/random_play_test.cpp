// A monkey plays from prepared games, from inside every mode and inside every puzzle. What it looks for is a
// crash, a sanitizer's report or a frame that never ends. For a longer hunt:
//
//     DIPTYCH_SEED=7 DIPTYCH_FRAMES=20000 ctest --preset sanitize -R RandomPlay --verbose

#include <cstdlib>
#include <iostream>
#include <set>

#include "platform/game_thread.h"
#include "src/core.h"
#include "src/flow/main_loop.h"
#include "src/flow/runners.h"
#include "tests/harness/build_directory.h"
#include "tests/harness/harness.h"
#include "tests/monkey/monkey.h"
#include "tests/monkey/prepared_games.h"
#include "tests/monkey/watchdog.h"
#include "tests/solutions/puzzle_play.h"

// Runners nest the main loop, so the linker reports each mode that it runs.
void WrapMainLoop() asm("__wrap__Z8MainLoopv");
// The linker's wrap option works on mangled names, and _Z8MainLoopv is that of MainLoop(). The asm
// labels give these two functions the names it looks for.
void RealMainLoop() asm("__real__Z8MainLoopv");

namespace {

constexpr int kFramesBetweenPictures = 7000;  // one costs as much as thousands of frames

// Lives as long as the process, so the list that a game prints also holds the modes of games
// before it.
std::set<int> modesRun;

// Text that is not a number counts as 0, not as the default.
int Setting(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

class MonkeyGame {
public:
    // Members are built in the order of their declaration, so seed_ is ready for game_, and both
    // are ready for monkey_. Seed 7 with start 12 gives 7012, so neighbouring seeds do not share a
    // sequence while starts stay below 1000.
    MonkeyGame(Progress progress, int start) : monkey_(seed_ * 1000 + start, game_.Activity().Editor()) {
        // The prepared games and the monkey's jumps do not follow the story, and so go where no data is.
        game_.MayLack("");
        const std::filesystem::path pack = game_.Files() / Activity::kPackName;
        create_directories(pack.parent_path());
        create_symlink(BuildDirectory() / "sample/game.pack", pack);
        PrepareGame(progress);
    }

    ~MonkeyGame() {
        FeedWatchdog(0);
        std::cout << frames_ << " frames, modes "
                  << testing::PrintToString(std::vector(modesRun.begin(), modesRun.end())) << '\n';
    }

    // Answers whether the function returned in time.
    bool Play(std::function<void()> function, int frames) {
        game_.Start(std::move(function));
        // Stops at whichever comes first, the function's return or the last frame. A function that
        // loops for ever therefore makes Play answer false, and the tests that pass one ignore the
        // answer.
        for (; frames > 0 && game_.Running(); --frames) PlayFrame();
        return !game_.Running();
    }

private:
    static Point2D WindowFor(int seed) {
        constexpr Point2D kWindows[] = {{360, 780}, {320, 568}, {640, 360}};
        // Seed 1 plays in 320 by 568, seed 2 in 640 by 360 and seed 3 in 360 by 780.
        return kWindows[seed % std::size(kWindows)];
    }

    void PlayFrame() {
        FeedWatchdog();
        game_.SetInput(monkey_.Next());
        game_.Frames(1);
        // The rest runs at frames 7000, 14000 and so on. Besides drawing, it empties the records
        // of sounds and calls, which would otherwise pile up during a long hunt.
        if (++frames_ % kFramesBetweenPictures != 0) return;
        game_.Render(0, {});
        game_.TakeSounds();
        game_.Activity().ForgetCalls();
    }

    int seed_ = Setting("DIPTYCH_SEED", 1);
    Harness game_{{.window = WindowFor(seed_)}};
    Monkey monkey_;
    int frames_ = 0;
};

using RandomPlayOfGame = testing::TestWithParam<Progress>;

TEST_P(RandomPlayOfGame, Survives) {
    MonkeyGame game(GetParam(), static_cast<int>(GetParam()));
    // By default this is 7500 frames, enough for one picture.
    game.Play(PlayOn, 5 * Setting("DIPTYCH_FRAMES", 1500));
}

INSTANTIATE_TEST_SUITE_P(All, RandomPlayOfGame,
                         testing::Values(Progress::New, Progress::Midway, Progress::Cleared));

using RandomPlayOfPuzzle = testing::TestWithParam<int>;

TEST_P(RandomPlayOfPuzzle, Survives) {
    constexpr int kAttemptsToAnIntroduction = 6;
    const int id = GetParam();
    MonkeyGame game(Progress::New, id);
    const auto tryAgainAndAgain = [id] {
        // Never returns, so the frames given to Play end the test. Mode and question are set anew
        // each time, since the attempt before may have changed them.
        for (int attempt = 1;; ++attempt) {
            systemData->GameMode = Mode::Question;
            systemData->SetCurrentQuestion(id);
            // Attempts 6, 12 and so on pass the id to DoQuestion; the others rely on the current
            // question set above.
            attempt % kAttemptsToAnIntroduction == 0 ? DoQuestion(id) : DoQuestion();
        }
    };
    game.Play(tryAgainAndAgain, Setting("DIPTYCH_FRAMES", 1500));
}

std::vector<int> SamplePuzzles() {
    std::vector<int> ids;
    for (const auto& [id, solution] : SampleSolutions()) ids.push_back(id);
    return ids;
}

INSTANTIATE_TEST_SUITE_P(All, RandomPlayOfPuzzle, testing::ValuesIn(SamplePuzzles()),
                         testing::PrintToStringParamName());

using RandomPlayOfMode = testing::TestWithParam<int>;

TEST_P(RandomPlayOfMode, EntersAndLeavesIt) {
    constexpr int kPatience = 60000;
    const auto mode = static_cast<Mode>(GetParam());
    // Odd seeds enter the mode from a cleared game, even ones from a midway game.
    MonkeyGame game(Setting("DIPTYCH_SEED", 1) % 2 ? Progress::Cleared : Progress::Midway, GetParam());
    // One function serves every mode, so it sets the question, event and movie whether or not this
    // mode uses them. A room is started by its own runner, the rest by the main loop.
    const auto enter = [mode] {
        systemData->GameMode = mode;
        systemData->nextGameMode = Mode::Room;
        systemData->SetCurrentQuestion(kPuzzleOpening);
        systemData->SetCurrentEvent(kEventResume);
        systemData->movieNumber = 1;
        mode == Mode::Room ? DoRoom() : MainLoop();
    };

    const uint64_t start = OS_GetTick();
    ASSERT_TRUE(game.Play(enter, kPatience)) << "The monkey found no way out.";
    EXPECT_GT(OS_GetTick() - start, 2) << "The mode showed nothing.";

    // Off unless DIPTYCH_FRAMES is set. The first visit has returned by now, so the same game can
    // be started again, this time entering the mode over and over.
    if (const int frames = Setting("DIPTYCH_FRAMES", 0); frames > 0) {
        game.Play(
            [enter] {
                for (;;) enter();
            },
            frames);
    }
}

std::vector<int> ModesWithARunner() {
    const std::set<int> others = {
        static_cast<int>(Mode::ResetAfterNameEntry), static_cast<int>(Mode::ResetAlternate), 11, 28, 31, 32};
    std::vector<int> modes;
    // Goes up to and including CharmBoxMode; a mode numbered above it gets no test until this
    // limit is raised.
    for (int mode = 1; mode <= static_cast<int>(Mode::CharmBoxMode); ++mode) {
        if (!others.contains(mode)) modes.push_back(mode);
    }
    return modes;
}

INSTANTIATE_TEST_SUITE_P(All, RandomPlayOfMode, testing::ValuesIn(ModesWithARunner()),
                         testing::PrintToStringParamName());

}  // namespace

void WrapMainLoop() {
    // Noted before the loop runs, because GameMode may have changed by the time it returns. The
    // call below must be to RealMainLoop, as MainLoop would lead back here without end.
    modesRun.insert(static_cast<int>(systemData->GameMode));
    RealMainLoop();
}
