#pragma once

#include <cstdint>

#include "platform/render/rgba8.hpp"

namespace leap {

/// x / 255 rounded, for x up to 255 * 255.
inline std::uint32_t div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

/// Composites a straight-alpha colour over `dst` (also straight alpha), "source over".
inline void blendOver(Rgba8& dst, std::uint32_t r, std::uint32_t g, std::uint32_t b,
                      std::uint32_t a) {
    if (a == 0) {
        return;
    }
    if (a == 255) {
        dst = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
               static_cast<std::uint8_t>(b), 255};
        return;
    }
    std::uint32_t keep = 255 - a;
    if (dst.a == 255) {
        dst.r = static_cast<std::uint8_t>(div255(r * a + dst.r * keep));
        dst.g = static_cast<std::uint8_t>(div255(g * a + dst.g * keep));
        dst.b = static_cast<std::uint8_t>(div255(b * a + dst.b * keep));
        return;
    }
    std::uint32_t below = div255(dst.a * keep);
    std::uint32_t outA = a + below;
    auto mix = [&](std::uint32_t s, std::uint32_t d) {
        return static_cast<std::uint8_t>((s * a + d * below + outA / 2) / outA);
    };
    dst = {mix(r, dst.r), mix(g, dst.g), mix(b, dst.b), static_cast<std::uint8_t>(outA)};
}

}  // namespace leap
