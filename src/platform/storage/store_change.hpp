#pragma once

#include <cstdint>

#include "platform/engine/pool_allocator.hpp"

namespace leap {

/// One write to the saved data on its way to the file: a value set or a key removed, with
/// its place in the order writes were made (from 1).
struct StoreChange {
    enum class Kind { Int, Text, Remove };

    Kind kind = Kind::Int;
    PooledString key;
    std::int32_t intValue = 0;
    PooledString textValue;
    std::uint64_t sequence = 0;
};

}  // namespace leap
