/*
 * Passes one function at a time from the test to the game thread. WrapGameMain runs it, clears it
 * and sleeps until the next frame, while the wrapped wait counts the frames that the job ends.
 */
#include "tests/harness/game_jobs.h"

#include <thread>

#include "tests/harness/stop_test.h"
#include "tests/harness/wrapped.h"

namespace {

std::function<void()> currentJob;
int framesEnded = 0;
std::thread::id gameThread;

}  // namespace

void WrapGameMain() {
    gameThread = std::this_thread::get_id();
    for (;;) {
        if (currentJob) currentJob();
        // Cleared only after the return, because Busy reads this.
        currentJob = nullptr;
        // The real wait is called directly, so idle frames are not counted.
        RealWaitVBlankIntr();
    }
}

void WrapWaitVBlankIntr() {
    if (std::this_thread::get_id() != gameThread) {
        StopTest("This call ends a frame: give it to Harness::Start or Harness::Run.");
    }
    ++framesEnded;
    RealWaitVBlankIntr();
}

namespace game_jobs {

void Post(std::function<void()> job) {
    currentJob = std::move(job);
    framesEnded = 0;
}

void PostGameMain() { Post(RealGameMain); }

bool Busy() { return currentJob != nullptr; }

int FramesEnded() { return framesEnded; }

}  // namespace game_jobs
