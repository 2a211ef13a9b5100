/*
 * Draws all numbers from one generator that starts from a fixed seed, so runs repeat the same
 * sequence until seeded otherwise.
 */
#include "platform/engine/random.hpp"

#include <cmath>
#include <limits>
#include <random>

namespace leap {

namespace {

std::mt19937& generator() {
    static std::mt19937 engine{5489u};
    return engine;
}

}  // namespace

void Random::seed(std::uint32_t seed) {
    generator().seed(seed);
}

float Random::range(float a, float b) {
    if (b < a) {
        return range(b, a);
    }
    // The distribution excludes its upper end, so moving that end one float past b makes b
    // reachable.
    std::uniform_real_distribution<float> distribution(
        a, std::nextafter(b, std::numeric_limits<float>::max()));
    return std::min(distribution(generator()), b);
}

int Random::range(int a, int b) {
    if (b <= a) {
        return a;
    }
    std::uniform_int_distribution<int> distribution(a, b - 1);
    return distribution(generator());
}

}  // namespace leap
