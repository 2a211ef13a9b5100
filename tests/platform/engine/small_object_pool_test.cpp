/*
 * Exercises a pool that hands out memory blocks by size step, first through raw allocate and
 * deallocate calls and then through PooledVector. The tests check that a freed block is reused
 * within its step, that live blocks are aligned and have distinct addresses, and that two threads
 * can use the pool at once. The caller passes the size again when freeing, so each test keeps it
 * next to the pointer.
 */
#include "platform/engine/small_object_pool.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/pool_allocator.hpp"

namespace leap {
namespace {

TEST(SmallObjectPool, GivesAFreedBlockToTheNextRequestOfItsSize) {
    void* first = SmallObjectPool::allocate(72);
    SmallObjectPool::deallocate(first, 72);
    // 72 and 80 both round up to 80, five steps of 16, while 96 takes six. The 96-byte request
    // comes while this block is still held.
    void* again = SmallObjectPool::allocate(80);  // the same 16-byte step
    EXPECT_EQ(again, first);
    void* other = SmallObjectPool::allocate(96);
    EXPECT_NE(other, first);
    SmallObjectPool::deallocate(again, 80);
    SmallObjectPool::deallocate(other, 96);
}

TEST(SmallObjectPool, BlocksAreAlignedAndApartWhateverTheirSize) {
    constexpr std::size_t kSizes[] = {1, 16, 17, 250, 1024, 1025, 8000};
    std::vector<std::pair<void*, std::size_t>> blocks;
    std::set<std::uintptr_t> seen;
    // All 280 blocks, 40 of each of the 7 sizes, stay live until this loop ends, so a repeated
    // address cannot be legitimate reuse.
    for (std::size_t bytes : kSizes) {
        for (int i = 0; i < 40; ++i) {
            void* block = SmallObjectPool::allocate(bytes);
            const auto address = reinterpret_cast<std::uintptr_t>(block);
            EXPECT_EQ(address % SmallObjectPool::kGranule, 0u) << bytes;
            EXPECT_TRUE(seen.insert(address).second) << "handed out twice";
            std::fill_n(static_cast<unsigned char*>(block), bytes, 0xAB);
            blocks.emplace_back(block, bytes);
        }
    }
    for (const auto& [block, bytes] : blocks) {
        EXPECT_EQ(static_cast<unsigned char*>(block)[bytes - 1], 0xAB) << "overwritten";
        SmallObjectPool::deallocate(block, bytes);
    }
}

// Blocks made on one thread may be freed on another (a routine frame, a store change).
TEST(SmallObjectPool, ServesSeveralThreadsAtOnce) {
    const auto churn = [] {
        PooledVector<PooledVector<int>> lists;
        for (int round = 0; round < 2000; ++round) {
            // Lengths run from 0 to 49, which spreads requests over many size steps. The last
            // round, 1999, makes 49 copies of 1999, so front() below has an element to return.
            lists.emplace_back(static_cast<std::size_t>(round % 50), round);
            if (lists.size() > 30) {
                lists.erase(lists.begin());
            }
        }
        return lists.back().front();
    };
    std::thread other([&] { EXPECT_EQ(churn(), 1999); });
    EXPECT_EQ(churn(), 1999);
    other.join();
}

}  // namespace
}  // namespace leap
