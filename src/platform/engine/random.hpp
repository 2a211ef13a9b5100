#pragma once

#include <cstdint>
#include <random>

namespace leap {

/// A seedable random generator: each world owns one (`World::random()`), so the games of one
/// process draw independent sequences. The same seed gives the same draws. A copy continues
/// the sequence where the original stood.
class Random final {
public:
    /// The seed a generator starts from until it is seeded.
    static constexpr std::uint32_t kDefaultSeed = 5489u;

    void seed(std::uint32_t seed) { engine_.seed(seed); }
    /// Uniform over the closed interval [a, b].
    float range(float a, float b);
    /// Uniform over a … b−1; returns a when b ≤ a.
    int range(int a, int b);
    /// Uniform over [0, 1].
    float value() { return range(0.0f, 1.0f); }

private:
    std::mt19937 engine_{kDefaultSeed};
};

}  // namespace leap
