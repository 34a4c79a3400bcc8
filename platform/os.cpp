/*
 * Provides the game's system services on top of the C library: language, diagnostics, panic and
 * local time. The lock and interrupt calls keep no state and just answer a fixed value or their
 * argument.
 */
#include "platform/os.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr size_t kPanicMessageSize = 512;
constexpr int kFirstYearOfTm = 1900;

Language languageIndex = kJapanese;

bool Logging() {
#ifdef DIPTYCH_DIAGNOSTICS
    // The environment is read on the first call; later changes to the variable have no effect.
    static const bool wanted = std::getenv("DIPTYCH_LOG") != nullptr;
    return wanted;
#else
    return false;
#endif
}

}  // namespace

void OS_Init() { srand48(std::time(nullptr)); }

void OS_SetLanguage(int language) {
    // An unknown language leaves the current one in place, which keeps the value usable as an
    // index into tables of kLanguageCount entries.
    if (language >= 0 && language < kLanguageCount) languageIndex = static_cast<Language>(language);
}

Language OS_GetLanguage() { return languageIndex; }

int OS_GetLockID() { return 1; }

int OS_EnableIrqMask(int mask) { return mask; }

void OS_Printf(const char* format, ...) {
    if (!Logging()) return;
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
}

void OS_PutString(const char* text) {
    if (Logging()) std::fputs(text, stderr);
}

void OSi_Panic(const char* file, int line, const char* format, ...) {
    std::array<char, kPanicMessageSize> message{};
    va_list arguments;
    va_start(arguments, format);
    // Cuts a longer message to 511 bytes and a terminator. The process aborts even when logging is
    // off and nothing is printed.
    std::vsnprintf(message.data(), message.size(), format, arguments);
    va_end(arguments);
    OS_Printf("%s:%d: ", file, line);
    OS_PutString(message.data());
    std::abort();
}

DateTime RTC_GetDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0, so 100 and 0 become January 2000.
    return {.year = local.tm_year + kFirstYearOfTm,
            .month = local.tm_mon + 1,
            .day = local.tm_mday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = local.tm_sec};
}
