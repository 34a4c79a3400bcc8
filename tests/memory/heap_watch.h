// A program that links heap_watch.cpp has its allocation operators replaced by ones that count. The library
// allocates through nothing else.
#pragma once

#include <cstdint>

// On all threads, since the program began.
int64_t HeapAllocations();
int64_t HeapBytesInUse();

// The most that was in use since the previous call.
int64_t TakeHeapPeak();
