#pragma once

#include <cstdint>

namespace leap::bench {

/// Counts heap allocations (malloc, calloc, realloc, aligned and operator new, which all end
/// in malloc) made on the calling thread while counting is on. The bench program that links
/// allocation_counter.cpp replaces the C allocator's entry points to do so. With the
/// environment variable LEAPLING_TRACE_ALLOCATIONS set, each counted allocation also prints
/// its call stack to standard error (addresses for addr2line), to find where they come from.
class AllocationCounter final {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    /// Allocations on this thread since construction.
    std::uint64_t count() const;

private:
    std::uint64_t startedAt_;
};

}  // namespace leap::bench
