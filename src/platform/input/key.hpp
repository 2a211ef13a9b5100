#pragma once

#include <cstddef>

namespace leap {

/// Keys the game reads. Escape is the back key (the hardware back button on phones).
enum class Key { Escape, Space, Enter, Left, Right, Up, Down, Backspace };

/// Number of values in `Key`.
inline constexpr std::size_t kKeyCount = 8;

}  // namespace leap
