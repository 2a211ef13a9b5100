#pragma once

#include <cstdint>

namespace leap {

/// The game's one random generator. Seed it for repeatable runs.
class Random final {
public:
    static void seed(std::uint32_t seed);
    /// Uniform over the closed interval [a, b].
    static float range(float a, float b);
    /// Uniform over a … b−1; returns a when b ≤ a.
    static int range(int a, int b);
    /// Uniform over [0, 1].
    static float value() { return range(0.0f, 1.0f); }
};

}  // namespace leap
