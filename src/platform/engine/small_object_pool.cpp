/*
 * Hands out small memory blocks from one free list per size class, shared by all threads under a
 * single mutex. An empty list is refilled by cutting a slab from the heap into blocks, and a
 * returned block goes to the front of its list, to be the next one taken. Requests above the
 * largest block bypass the lists in both directions.
 */
#include "platform/engine/small_object_pool.hpp"

#include <array>
#include <mutex>
#include <new>

namespace leap {

namespace {

constexpr std::size_t kSizeClasses = SmallObjectPool::kLargestBlock / SmallObjectPool::kGranule;
// Each refill of a size class carves a slab of about this many bytes into blocks.
constexpr std::size_t kSlabBytes = std::size_t{16} * 1024;

// The link is stored in the free block itself, so waiting blocks need no extra memory; handing one
// out gives up the link.
struct FreeBlock {
    FreeBlock* next;
};

struct PoolState {
    std::mutex mutex;
    std::array<FreeBlock*, kSizeClasses> freeLists{};
};

// Never destroyed: blocks may still be given back while statics are torn down at exit.
PoolState& state() {
    static PoolState* const pool = new PoolState();
    return *pool;
}

// Rounds up to whole granules, counted from zero: 1 to 16 bytes give class 0, 17 gives 1, 1024
// gives 63.
std::size_t sizeClassOf(std::size_t bytes) {
    return bytes == 0 ? 0 : (bytes - 1) / SmallObjectPool::kGranule;
}

FreeBlock* carveSlab(std::size_t blockBytes) {
    const std::size_t count = kSlabBytes / blockBytes > 0 ? kSlabBytes / blockBytes : 1;
    auto* slab = static_cast<std::byte*>(::operator new(count* blockBytes));
    FreeBlock* head = nullptr;
    // Links from the last block to the first, so the list starts at the lowest address. Blocks of
    // 48 bytes give 341 per slab.
    for (std::size_t i = count; i > 0; --i) {
        auto* block = reinterpret_cast<FreeBlock*>(slab + (i - 1) * blockBytes);
        block->next = head;
        head = block;
    }
    return head;
}

}  // namespace

void* SmallObjectPool::allocate(std::size_t bytes) {
    if (bytes > kLargestBlock) {
        return ::operator new(bytes);
    }
    const std::size_t sizeClass = sizeClassOf(bytes);
    PoolState& pool = state();
    const std::lock_guard lock(pool.mutex);
    FreeBlock*& head = pool.freeLists[sizeClass];
    if (head == nullptr) {
        // Class 1, for instance, needs blocks of 32 bytes. If the heap throws, the list is still
        // empty and the lock is released.
        head = carveSlab((sizeClass + 1) * kGranule);
    }
    FreeBlock* block = head;
    head = block->next;
    return block;
}

void SmallObjectPool::deallocate(void* memory, std::size_t bytes) noexcept {
    if (memory == nullptr) {
        return;
    }
    // The size alone decides where the memory goes, so it must fall on the same side of this limit
    // as in allocate.
    if (bytes > kLargestBlock) {
        ::operator delete(memory);
        return;
    }
    PoolState& pool = state();
    const std::lock_guard lock(pool.mutex);
    FreeBlock*& head = pool.freeLists[sizeClassOf(bytes)];
    auto* block = static_cast<FreeBlock*>(memory);
    block->next = head;
    head = block;
}

}  // namespace leap
