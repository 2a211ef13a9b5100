#include "allocation_counter.hpp"

#include <execinfo.h>
#include <unistd.h>
#include <cstddef>
#include <cstdlib>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {

thread_local std::uint64_t tAllocations = 0;
thread_local int tCounters = 0;

thread_local bool tInTrace = false;
void note() {
    if (tCounters > 0) {
        ++tAllocations;
        if (!tInTrace && getenv("LEAP_ALLOC_TRACE") != nullptr) {
            tInTrace = true;
            void* frames[24];
            int n = backtrace(frames, 24);
            write(2, "ALLOC\n", 6);
            backtrace_symbols_fd(frames, n, 2);
            tInTrace = false;
        }
    }
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) {
    note();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    note();
    return __libc_calloc(count, size);
}

void* realloc(void* pointer, std::size_t size) {
    note();
    return __libc_realloc(pointer, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    note();
    return __libc_memalign(alignment, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
    note();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    note();
    void* pointer = __libc_memalign(alignment, size);
    if (pointer == nullptr) {
        return 12;  // ENOMEM
    }
    *out = pointer;
    return 0;
}

}  // extern "C"

namespace leap::bench {

AllocationCounter::AllocationCounter() : startedAt_(tAllocations) {
    ++tCounters;
}

AllocationCounter::~AllocationCounter() {
    --tCounters;
}

std::uint64_t AllocationCounter::count() const {
    return tAllocations - startedAt_;
}

}  // namespace leap::bench
