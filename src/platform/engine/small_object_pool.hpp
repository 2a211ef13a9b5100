#pragma once

#include <cstddef>

namespace leap {

/// Recycles the memory of the small, short-lived things the frame loop makes over and over
/// (objects and components cloned from templates, their handles' tokens and lists, routine
/// frames): a freed block waits on a free list of its size and serves the next request of
/// that size, so steady frames take nothing from the heap. Blocks come in steps of 16 bytes
/// up to `kLargestBlock`; larger requests go to the heap. Memory it got from the heap stays
/// with it for reuse until the process ends. Safe from any thread.
class SmallObjectPool final {
public:
    /// Block sizes are multiples of this, in bytes; it is also the alignment of every block.
    static constexpr std::size_t kGranule = 16;
    /// The largest block it recycles, in bytes.
    static constexpr std::size_t kLargestBlock = 1024;

    /// At least `bytes` bytes, aligned to `kGranule`. Throws std::bad_alloc like `new`.
    static void* allocate(std::size_t bytes);
    /// Gives back memory from `allocate`; `bytes` must be the size asked for.
    static void deallocate(void* memory, std::size_t bytes) noexcept;
};

}  // namespace leap
