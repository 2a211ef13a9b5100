#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/render/rgba8.hpp"

namespace leap {

/// A colour with straight alpha, each channel 0..1. Used as tint and fill colour.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color transparent() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    /// The colour of 8-bit channels (0..255).
    static constexpr Color fromRgba8(Rgba8 p) {
        return {static_cast<float>(p.r) / 255.0f, static_cast<float>(p.g) / 255.0f,
                static_cast<float>(p.b) / 255.0f, static_cast<float>(p.a) / 255.0f};
    }

    /// Rounded 8-bit channels; values outside 0..1 are clamped.
    constexpr Rgba8 toRgba8() const { return {channel(r), channel(g), channel(b), channel(a)}; }

    friend constexpr bool operator==(const Color& l, const Color& r) = default;

private:
    static constexpr std::uint8_t channel(float v) {
        // Clamped, the value is never negative, so truncating after adding a half rounds it;
        // std::lround would do the same but cannot run at compile time.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
};

}  // namespace leap
