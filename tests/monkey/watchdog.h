#pragma once

#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string_view>

// Aborts the process, on the thread that is at work, unless it is called again within this much processor
// time. A busy machine therefore does not set it off.
inline void FeedWatchdog(int seconds = 20) {
    static const auto installed [[maybe_unused]] = std::signal(SIGPROF, [](int) {
        constexpr std::string_view kMessage = "A frame never ended.\n";
        [[maybe_unused]] const auto written = write(STDERR_FILENO, kMessage.data(), kMessage.size());
        std::abort();
    });
    const itimerval timer = {.it_value = {.tv_sec = seconds}};
    setitimer(ITIMER_PROF, &timer, nullptr);
}
