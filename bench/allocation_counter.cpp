/*
 * Defines malloc and its siblings for the whole program: every entry point here calls note() and
 * then passes the request to glibc's matching __libc_ function. note() adds to a per-thread tally
 * only while a counter lives on that thread. An AllocationCounter remembers the tally at its
 * construction and reports the growth since, so nested counters share one tally without disturbing
 * each other.
 */
#include "allocation_counter.hpp"

#include <execinfo.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdlib>

extern "C" {
// The real allocator under its internal names; calling malloc from the replacement below would
// recurse without end.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {

constexpr int kTracedFrames = 24;

thread_local std::uint64_t tAllocations = 0;
thread_local int tCounters = 0;
thread_local bool tTracing = false;
// Read once, when a counter starts, not inside the allocator.
bool gTraceWanted = false;

// Writes the call stack of a counted allocation to standard error after a line "ALLOC";
// backtrace() itself may allocate, which is neither counted nor traced again.
void trace() {
    tTracing = true;
    std::array<void*, kTracedFrames> frames{};
    const int depth = backtrace(frames.data(), kTracedFrames);
    constexpr char kHeader[] = "ALLOC\n";
    // sizeof includes the terminating zero, so 7 - 1 = 6 bytes go out.
    if (write(STDERR_FILENO, kHeader, sizeof kHeader - 1) > 0) {
        backtrace_symbols_fd(frames.data(), depth, STDERR_FILENO);
    }
    tTracing = false;
}

void note() {
    if (tCounters > 0 && !tTracing) {
        ++tAllocations;
        if (gTraceWanted) {
            trace();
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
    // A call counts as one allocation whether the block grows, shrinks or moves.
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
    // Failure is the return value here, and *out keeps its old content.
    if (pointer == nullptr) {
        return 12;  // ENOMEM
    }
    *out = pointer;
    return 0;
}

}  // extern "C"

namespace leap::bench {

AllocationCounter::AllocationCounter() : startedAt_(tAllocations) {
    gTraceWanted = std::getenv("LEAPLING_TRACE_ALLOCATIONS") != nullptr;
    ++tCounters;
}

AllocationCounter::~AllocationCounter() {
    --tCounters;
}

// The tally belongs to the calling thread, so ask on the thread that built the counter.
std::uint64_t AllocationCounter::count() const {
    return tAllocations - startedAt_;
}

}  // namespace leap::bench
