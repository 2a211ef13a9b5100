/*
 * Builds and combines 2D affine transforms for placing the unit square on a target. The factories
 * each fill in one simple matrix, and `box` chains them through `operator*`, where the rightmost
 * factor acts first.
 */
#include "platform/render/affine.hpp"

#include <cmath>
#include <numbers>

namespace leap {

Affine Affine::translation(Vec2 offset) {
    return {1.0f, 0.0f, 0.0f, 1.0f, offset.x, offset.y};
}

Affine Affine::scale(Vec2 factors) {
    return {factors.x, 0.0f, 0.0f, factors.y, 0.0f, 0.0f};
}

Affine Affine::rotation(float degrees) {
    // Exact quarter turns keep axis-aligned quads on the fast, exact paths.
    float turns = degrees / 90.0f;
    if (turns == std::round(turns)) {
        static constexpr float kCos[] = {1.0f, 0.0f, -1.0f, 0.0f};
        static constexpr float kSin[] = {0.0f, 1.0f, 0.0f, -1.0f};
        // `%` keeps the sign, hence the second wrap: -90 degrees gives -1, then 3, the entry with
        // cosine 0 and sine -1.
        int quarter = ((static_cast<int>(turns) % 4) + 4) % 4;
        return {kCos[quarter], kSin[quarter], -kSin[quarter], kCos[quarter], 0.0f, 0.0f};
    }
    float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    float cs = std::cos(radians);
    float sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0.0f, 0.0f};
}

Affine Affine::fromRect(const Rect& rect) {
    return {rect.w, 0.0f, 0.0f, rect.h, rect.x, rect.y};
}

Affine Affine::box(Vec2 centre, Vec2 size, float degrees) {
    // Centring the square on the origin first makes it turn about its middle. With centre (10,5),
    // size (4,2) and 90 degrees, corner (1,1) goes to (0.5,0.5), (2,1), (-1,2), then (9,7).
    return translation(centre) * rotation(degrees) * scale(size) * translation({-0.5f, -0.5f});
}

std::optional<Affine> Affine::inverse() const {
    float det = a * d - b * c;
    if (std::abs(det) < 1e-12f) {
        return std::nullopt;
    }
    float inv = 1.0f / det;
    Affine r{d * inv, -b * inv, -c * inv, a * inv, 0.0f, 0.0f};
    // The offset is undone through the inverted linear part: scale (2,4) with offset (10,20) gives
    // offset (-5,-5).
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Affine operator*(const Affine& l, const Affine& r) {
    return {l.a * r.a + l.c * r.b, l.b * r.a + l.d * r.b,          l.a * r.c + l.c * r.d,
            l.b * r.c + l.d * r.d, l.a * r.tx + l.c * r.ty + l.tx, l.b * r.tx + l.d * r.ty + l.ty};
}

}  // namespace leap
