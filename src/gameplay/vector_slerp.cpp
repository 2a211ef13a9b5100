#include "gameplay/vector_slerp.hpp"

#include <cmath>

namespace leap {

namespace {

constexpr float kTinyLength = 1e-6f;

Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

/// Any unit vector at right angles to the unit vector `v`.
Vec3 perpendicular(Vec3 v) {
    const Vec3 axis = std::fabs(v.x) < 0.9f ? Vec3{1.0f, 0.0f, 0.0f} : Vec3{0.0f, 1.0f, 0.0f};
    const Vec3 p = cross(v, axis);
    return p * (1.0f / p.length());
}

}  // namespace

Vec3 slerpVector(Vec3 from, Vec3 to, float t) {
    t = clamp01(t);
    const float fromLength = from.length();
    const float toLength = to.length();
    if (fromLength < kTinyLength || toLength < kTinyLength) {
        return lerp(from, to, t);
    }
    const Vec3 a = from * (1.0f / fromLength);
    const Vec3 b = to * (1.0f / toLength);
    const float cosine = std::clamp(dot(a, b), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    const float length = lerp(fromLength, toLength, t);
    if (angle < 1e-5f) {
        const Vec3 direction = lerp(a, b, t);
        return direction * (length / direction.length());
    }
    // Turn within the plane of a and b; opposite vectors have no such plane, so any
    // perpendicular serves.
    Vec3 towards = b - a * cosine;
    const float towardsLength = towards.length();
    towards = towardsLength < kTinyLength ? perpendicular(a) : towards * (1.0f / towardsLength);
    const float turned = angle * t;
    return (a * std::cos(turned) + towards * std::sin(turned)) * length;
}

}  // namespace leap
