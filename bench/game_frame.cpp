// One game frame without drawing, against the least that handing it to another thread can cost.
#include <sched.h>
#include <semaphore.h>

#include <filesystem>
#include <thread>

#include "bench/bench.h"
#include "tests/memory/scenes.h"

namespace {

constexpr int kSamples = 201;
constexpr int kFramesPerSample = kSpeechFrames;
constexpr int kRoom = 2;

// Keeps every thread on one core. Waking a thread on another costs several times as much as the whole
// frame, so the figure would otherwise tell only where the scheduler happened to put each pair.
class OneCore {
public:
    OneCore() {
        sched_getaffinity(0, sizeof before_, &before_);
        cpu_set_t here{};
        CPU_SET(sched_getcpu(), &here);
        Allow(here);
    }
    ~OneCore() { Allow(before_); }

private:
    static void Allow(const cpu_set_t& cores) {
        for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
            sched_setaffinity(std::stoi(thread.path().filename()), sizeof cores, &cores);
        }
    }

    cpu_set_t before_{};
};

// A thread that does nothing but answer.
class Echo {
public:
    Echo() {
        sem_init(&call_, 0, 0);
        sem_init(&answer_, 0, 0);
        thread_ = std::jthread([this](std::stop_token stop) {
            while (sem_wait(&call_) == 0 && !stop.stop_requested()) sem_post(&answer_);
        });
    }
    ~Echo() {
        thread_.request_stop();
        sem_post(&call_);
    }

    void RoundTrip() {
        sem_post(&call_);
        sem_wait(&answer_);
    }

private:
    sem_t call_{};
    sem_t answer_{};
    std::jthread thread_;
};

double TimeFrames() {
    return TimeEach(kFramesPerSample, [] { Game().Frames(1); });
}

constexpr double kTarget = 2;
constexpr double kIndexTarget = 1.5;  // its rows are kept from frame to frame

void CompareWithRoundTrip(benchmark::State& state, Comparison::Sample frames, double target = kTarget) {
    const OneCore oneCore;
    Echo echo;
    Compare(state, {.work = frames,
                    .referenceName = "a bare round trip between two threads",
                    .reference = [&] { return TimeEach(kFramesPerSample, [&] { echo.RoundTrip(); }); },
                    .target = target});
}

void Room(benchmark::State& state) {
    EnterRoom(Game(), kRoom);
    CompareWithRoundTrip(state, TimeFrames);
    LeaveRoom(Game());
}

void Typing(benchmark::State& state) {
    CompareWithRoundTrip(state, [] {
        StartSpeech(Game());
        const double seconds = TimeFrames();
        EXPECT_TRUE(SpeechIsTyping(Game()));
        FinishSpeech(Game());
        return seconds;
    });
}

void Index(benchmark::State& state) {
    EnterIndex(Game());
    CompareWithRoundTrip(state, TimeFrames, kIndexTarget);
    LeaveIndex(Game());
}

BENCHMARK(Room)->Name("GameFrame/Room")->Iterations(kSamples);
BENCHMARK(Typing)->Name("GameFrame/Typing")->Iterations(kSamples);
BENCHMARK(Index)->Name("GameFrame/Index")->Iterations(kSamples);

}  // namespace
