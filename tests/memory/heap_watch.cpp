/*
 * Replaces the global allocation operators so that each block carries its requested size in a
 * header in front of it. The forms of new share Allocate and the forms of delete share Free, which
 * keep a count of allocations, the bytes in use and their peak in atomics that the three query
 * functions read.
 */
#include "tests/memory/heap_watch.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Stands before each block, because the size that malloc reports depends on what was freed earlier.
struct alignas(std::max_align_t) Header {
    int64_t size = 0;
};

std::atomic<int64_t> allocations = 0;
std::atomic<int64_t> bytesInUse = 0;
std::atomic<int64_t> peak = 0;

void* Allocate(size_t size) {
    auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + size));
    // Running out of memory ends the program, so even the nothrow forms never return null.
    if (!header) std::abort();
    header->size = static_cast<int64_t>(size);
    ++allocations;
    // The addition yields the new total: 100 bytes in use and a block of 50 give 150, which
    // replaces a peak of 120.
    if (const int64_t inUse = bytesInUse += header->size; inUse > peak) peak = inUse;
    return header + 1;
}

void Free(void* block) {
    if (!block) return;
    // Steps back over the header to the address that malloc returned, which is the one free needs.
    Header* header = static_cast<Header*>(block) - 1;
    bytesInUse -= header->size;
    std::free(header);
}

}  // namespace

int64_t HeapAllocations() { return allocations; }
int64_t HeapBytesInUse() { return bytesInUse; }
// The next peak starts from what is still in use rather than from zero.
int64_t TakeHeapPeak() { return peak.exchange(bytesInUse); }

// Every form, because the sanitizers bring their own, which would not know the header.
void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }

void operator delete(void* block) noexcept { Free(block); }
void operator delete[](void* block) noexcept { Free(block); }
void operator delete(void* block, size_t) noexcept { Free(block); }
void operator delete[](void* block, size_t) noexcept { Free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Free(block); }
