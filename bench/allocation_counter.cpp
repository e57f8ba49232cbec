/*
 * Replaces the global allocation operators so that each successful `operator new` adds one to a
 * counter of the calling thread. Frees are not counted, so a caller subtracts two readings, taken
 * on the thread that does the work.
 */
#include "allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t count = 0;

void* Counted(void* memory) {
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    ++count;
    return memory;
}

} // namespace

std::size_t bench::AllocationCount() {
    return count;
}

// The array and no-throw forms go through these.

void* operator new(std::size_t size) {
    return Counted(std::malloc(size));
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    return Counted(std::aligned_alloc(static_cast<std::size_t>(alignment), size));
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t /*alignment*/) noexcept {
    std::free(memory);
}
