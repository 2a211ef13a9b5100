/*
 * Supplies the small vector and interpolation arithmetic for positions and rotations. The vector
 * types are plain values: operators return new results, and the compound forms are written through
 * the plain ones, so both give the same numbers. Angles are taken in degrees and turned into
 * radians just before use.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace leap {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;

/// A 2D vector: world units for positions, units per second for velocities.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    // Compares exactly, without a tolerance; 0.0 and -0.0 count as equal, while a NaN component
    // makes it false.
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
};

/// A 3D vector; the game is 2D and uses z only for draw depth and the camera.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float xValue, float yValue, float zValue = 0.0f)
        : x(xValue), y(yValue), z(zValue) {}
    // Implicit, so a Vec2 mixes into Vec3 arithmetic; z keeps its default of 0.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y) {}  // NOLINT: widening a 2D point is lossless

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec3&) const = default;

    constexpr Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
};

/// Rotates `v` counter-clockwise by `degrees`.
inline Vec2 rotated(Vec2 v, float degrees) {
    const float radians = degrees * kDegToRad;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Both components are computed from the unrotated v: (1, 0) turned by 90 degrees gives about
    // (0, 1).
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// t is not clamped, so values outside 0 to 1 extrapolate: lerp(2, 6, 1.5) gives 8.
inline float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)};
}
inline float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace leap
