#include "platform/game_thread.h"

#include <pthread.h>
#include <semaphore.h>

#include <cerrno>

#include "platform/bridges/java.h"
#include "platform/os.h"

namespace {

// Screens nest on the stack, and a phone's default for a new thread is small.
constexpr size_t kStackSize = 8 << 20;

// Never destroyed: the game thread is still waiting on one when the process ends.
class Signal {
public:
    Signal() { sem_init(&semaphore_, 0, 0); }

    void Release() { sem_post(&semaphore_); }
    void Wait() {
        while (sem_wait(&semaphore_) != 0 && errno == EINTR) continue;
    }

private:
    sem_t semaphore_{};
};

Signal frameStartSignal;
Signal frameDoneSignal;
pthread_t gameThread{};
bool started = false;
uint64_t tickCount = 0;

void* thread_main(void*) {
    OS_AttachCurrentThread();
    GameMain();
}

void StartGameThread() {
    started = true;
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, kStackSize);
    const int error = pthread_create(&gameThread, &attributes, thread_main, nullptr);
    pthread_attr_destroy(&attributes);
    if (error != 0) OSi_Panic("platform/game_thread", __LINE__, "cannot start the game thread: %d", error);
}

}  // namespace

void OS_Run() {
    ++tickCount;
    if (started) {
        frameStartSignal.Release();
    } else {
        StartGameThread();
    }
    frameDoneSignal.Wait();
}

void OS_WaitVBlankIntr() {
    OS_DetachCurrentThread();
    frameDoneSignal.Release();
    frameStartSignal.Wait();
    OS_AttachCurrentThread();
}

void OS_InitTick() { tickCount = 0; }

uint64_t OS_GetTick() { return tickCount; }
