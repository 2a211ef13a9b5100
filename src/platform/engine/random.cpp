/*
 * Draws uniform numbers by fitting the standard distributions to a closed float range and a
 * half-open int range.
 */
#include "platform/engine/random.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace leap {

float Random::range(float a, float b) {
    if (b < a) {
        return range(b, a);
    }
    // The distribution excludes its upper bound, so the next float above b makes b itself
    // reachable; the min below caps rounding.
    std::uniform_real_distribution<float> distribution(
        a, std::nextafter(b, std::numeric_limits<float>::max()));
    return std::min(distribution(engine_), b);
}

int Random::range(int a, int b) {
    if (b <= a) {
        return a;
    }
    // This distribution includes both ends: range(0, 3) draws 0, 1 or 2.
    std::uniform_int_distribution<int> distribution(a, b - 1);
    return distribution(engine_);
}

}  // namespace leap
