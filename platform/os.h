// The handheld's small operating-system services.
#pragma once

#include <cstdint>

// The values are stored in saves.
enum Language : int {
    kJapanese,
    kEnglish,
    kSpanish,
    kFrench,
    kItalian,
    kGerman,
    kKorean,
    kEnglishUS,
    kFrenchAlternate,
    kChineseMainland,
    kChineseTaiwan,
    kLanguageCount,
};

// Seeds lrand48, the game's source of random numbers, from the time.
void OS_Init();

// The language decides which localized files are found. A value that is no Language is ignored.
void OS_SetLanguage(int language);
Language OS_GetLanguage();

// Always a valid id: nothing else competes for the backup memory.
int OS_GetLockID();

// Answers its argument: there are no interrupts.
int OS_EnableIrqMask(int mask);

// Diagnostics. Silent, except in a DIPTYCH_DIAGNOSTICS build run with DIPTYCH_LOG set.
[[gnu::format(printf, 1, 2)]] void OS_Printf(const char* format, ...);
void OS_PutString(const char* text);

// Stops the program.
[[noreturn, gnu::format(printf, 3, 4)]] void OSi_Panic(const char* file, int line, const char* format, ...);

struct DateTime {
    int year = 0;
    int month = 0;  // 1-12
    int day = 0;    // 1-31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The local date and time.
DateTime RTC_GetDateTime();
