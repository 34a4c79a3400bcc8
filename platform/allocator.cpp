// The library's own allocation operators: zero-filled memory and no exceptions. exports.map keeps them
// from replacing the host's.
#include <cstdlib>
#include <new>

#include "platform/os.h"

void* operator new(std::size_t size) {
    void* block = std::calloc(1, size ? size : 1);
    if (!block) OSi_Panic("platform/allocator", __LINE__, "out of memory");
    return block;
}

void* operator new[](std::size_t size) { return operator new(size); }

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
