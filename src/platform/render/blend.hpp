#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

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

/// `blendOver` of a straight-alpha texel onto an opaque pixel, both packed as in memory (red
/// in the low byte), two channels per multiply; the same result to the bit.
inline std::uint32_t blendOverOpaque(std::uint32_t texel, std::uint32_t below) {
    static_assert(std::endian::native == std::endian::little);
    constexpr std::uint32_t kLanes = 0x00ff00ffu;
    constexpr std::uint32_t kRounding = 0x00800080u;
    const std::uint32_t a = texel >> 24;
    const std::uint32_t keep = 255 - a;
    // Red and blue; then green and alpha, whose result is opaque (255 * a + 255 * keep).
    std::uint32_t rb = (texel & kLanes) * a + (below & kLanes) * keep + kRounding;
    std::uint32_t ga =
        (((texel >> 8) & 0xffu) | 0x00ff0000u) * a + ((below >> 8) & kLanes) * keep + kRounding;
    rb = ((rb + ((rb >> 8) & kLanes)) >> 8) & kLanes;
    ga = ((ga + ((ga >> 8) & kLanes)) >> 8) & kLanes;
    return rb | (ga << 8);
}

/// Texel i of a row of texels, of one colour, or of a function of i.
template <typename Texels>
Rgba8 texelAt(const Texels& texels, int i) {
    if constexpr (std::is_same_v<Texels, const Rgba8*>) {
        return texels[i];
    } else if constexpr (std::is_same_v<Texels, Rgba8>) {
        return texels;
    } else {
        return texels(i);
    }
}

/// `blendOver` of `texelAt(texels, i)` onto out[i] for i in [0, count). Runs over opaque
/// pixels, the usual case under the backdrop, blend eight at a time; transparent runs are
/// skipped.
template <typename Texels>
void blendRow(Rgba8* out, int count, const Texels& texels) {
    constexpr int kRun = 8;
    std::uint32_t run[kRun];
    if constexpr (std::is_same_v<Texels, Rgba8>) {
        std::fill_n(run, kRun, std::bit_cast<std::uint32_t>(texels));
    }
    int i = 0;
    for (; i + kRun <= count; i += kRun) {
        std::uint32_t below[kRun];
        if constexpr (std::is_same_v<Texels, const Rgba8*>) {
            // One wide load: texels stored one by one and read back as a run stall the load.
            std::memcpy(run, texels + i, sizeof run);
        } else if constexpr (!std::is_same_v<Texels, Rgba8>) {
            for (int k = 0; k < kRun; ++k) {
                run[k] = std::bit_cast<std::uint32_t>(texels(i + k));
            }
        }
        std::memcpy(below, out + i, sizeof below);
        std::uint32_t anyAlpha = 0;
        std::uint32_t allBelowOpaque = ~0u;
        for (int k = 0; k < kRun; ++k) {
            anyAlpha |= run[k];
            allBelowOpaque &= below[k];
        }
        if ((anyAlpha >> 24) == 0) {
            continue;
        }
        if ((allBelowOpaque >> 24) != 255) {
            for (int k = 0; k < kRun; ++k) {
                const Rgba8 t = std::bit_cast<Rgba8>(run[k]);
                blendOver(out[i + k], t.r, t.g, t.b, t.a);
            }
            continue;
        }
        for (int k = 0; k < kRun; ++k) {
            below[k] = blendOverOpaque(run[k], below[k]);
        }
        std::memcpy(out + i, below, sizeof below);
    }
    for (; i < count; ++i) {
        const Rgba8 t = texelAt(texels, i);
        blendOver(out[i], t.r, t.g, t.b, t.a);
    }
}

}  // namespace leap
