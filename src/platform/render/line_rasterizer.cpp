/*
 * Paints a polyline segment by segment. For each one it visits the pixels of a clipped bounding
 * box, computes how much of the pixel the segment covers, and blends the colour with its alpha
 * scaled by that coverage. From the second segment on, the coverage already painted by the
 * previous one is taken into account.
 */
#include "platform/render/line_rasterizer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/blend.hpp"

namespace leap {

namespace {

// Coverage (0..1) of the pixel centred on p by a capsule of half width `half` around ab.
float coverage(Vec2 p, Vec2 a, Vec2 b, float half) {
    Vec2 ab = b - a;
    Vec2 ap = p - a;
    float lengthSq = ab.x * ab.x + ab.y * ab.y;
    // The nearest point of the segment, as a fraction from a to b. Clamping it gives the round
    // ends; two equal points have no direction, so t stays 0 and they draw a dot.
    float t =
        lengthSq > 0.0f ? std::clamp((ap.x * ab.x + ap.y * ab.y) / lengthSq, 0.0f, 1.0f) : 0.0f;
    Vec2 d = ap - ab * t;
    float distance = std::sqrt(d.x * d.x + d.y * d.y);
    // The edge fades over one pixel: with half 1, coverage is 1 up to distance 0.5, 0.25 at 1.25
    // and 0 from 1.5.
    return std::clamp(half + 0.5f - distance, 0.0f, 1.0f);
}

}  // namespace

void rasterizePolyline(const PixelCanvas& canvas, std::span<const Vec2> points, float width,
                       Color color) {
    if (points.size() < 2 || !(width > 0.0f)) {
        return;
    }
    Rgba8 c = color.toRgba8();
    if (c.a == 0) {
        return;
    }
    float half = width * 0.5f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        Vec2 a = points[i - 1];
        Vec2 b = points[i];
        // Coverage reaches zero at half + 0.5, so this margin holds every touched pixel.
        float reach = half + 1.0f;
        PixelBox box{static_cast<int>(std::floor(std::min(a.x, b.x) - reach)),
                     static_cast<int>(std::floor(std::min(a.y, b.y) - reach)),
                     static_cast<int>(std::ceil(std::max(a.x, b.x) + reach)),
                     static_cast<int>(std::ceil(std::max(a.y, b.y) + reach))};
        box = box.intersect(canvas.clip);
        for (int y = box.y0; y < box.y1; ++y) {
            Rgba8* out = canvas.at(box.x0, y);
            for (int x = box.x0; x < box.x1; ++x) {
                Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                float cover = coverage(p, a, b, half);
                if (cover <= 0.0f) {
                    continue;
                }
                // Tops the previous segment's coverage up to the larger of the two, so
                // a joint is not painted twice.
                if (i > 1) {
                    float before = coverage(p, points[i - 2], a, half);
                    if (before >= cover) {
                        continue;
                    }
                    // With before 0.5 and cover 0.75 this gives 0.5, and painting half of the
                    // remaining 0.5 brings the total to 0.75. The divisor is above zero because
                    // before < cover <= 1.
                    cover = (cover - before) / (1.0f - before);
                }
                auto alpha =
                    static_cast<std::uint32_t>(std::lround(cover * static_cast<float>(c.a)));
                blendOver(out[x - box.x0], c.r, c.g, c.b, alpha);
            }
        }
    }
}

}  // namespace leap
