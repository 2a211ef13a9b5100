#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/small_object_pool.hpp"

namespace leap {

/// A standard allocator drawing from the SmallObjectPool, for containers and shared
/// pointers the frame loop makes and drops again and again.
template <class T>
class PoolAllocator {
public:
    using value_type = T;
    static_assert(alignof(T) <= SmallObjectPool::kGranule, "PoolAllocator: over-aligned type");

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>& /*other*/) noexcept {}  // NOLINT: rebinding

    // A vector of pointers holds pointers, so sizeof(T) of a pointer type is meant.
    T* allocate(std::size_t count) {
        // NOLINTNEXTLINE(bugprone-sizeof-expression)
        return static_cast<T*>(SmallObjectPool::allocate(count * sizeof(T)));
    }
    void deallocate(T* memory, std::size_t count) noexcept {
        // NOLINTNEXTLINE(bugprone-sizeof-expression)
        SmallObjectPool::deallocate(memory, count * sizeof(T));
    }

    template <class U>
    bool operator==(const PoolAllocator<U>& /*other*/) const noexcept {
        return true;
    }
};

/// A vector whose storage comes from the SmallObjectPool.
template <class T>
using PooledVector = std::vector<T, PoolAllocator<T>>;

/// A string whose storage, when it outgrows the string itself, comes from the pool.
using PooledString = std::basic_string<char, std::char_traits<char>, PoolAllocator<char>>;

/// Joining a pooled string with an ordinary one gives an ordinary one, as messages want;
/// the two compare by their characters.
inline std::string operator+(const std::string& left, const PooledString& right) {
    std::string joined = left;
    joined.append(right.data(), right.size());
    return joined;
}
inline std::string operator+(const PooledString& left, const std::string& right) {
    std::string joined(left.data(), left.size());
    joined += right;
    return joined;
}
inline bool operator==(const PooledString& left, const std::string& right) {
    return std::string_view(left) == std::string_view(right);
}

}  // namespace leap
