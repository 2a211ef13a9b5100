#pragma once

#include <cstdint>

namespace leap {

/// One pixel: 8-bit red, green, blue and straight (not premultiplied) alpha, in this
/// byte order in memory.
struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend constexpr bool operator==(Rgba8 l, Rgba8 r) = default;
};

}  // namespace leap
