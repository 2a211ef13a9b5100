#include "platform/render/quad_rasterizer.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <optional>

#include "platform/render/blend.hpp"

namespace leap {

namespace {

// A linear function of the pixel column along a row: f(x) = start + step * (x - first).
struct Ramp {
    float start = 0.0f;
    float step = 0.0f;
};

// Narrows [xs, xe) to the columns x whose centre keeps lo <= start + step * (x - first) < hi.
void narrow(Ramp f, float lo, float hi, int first, int& xs, int& xe) {
    if (f.step == 0.0f) {
        if (f.start < lo || f.start >= hi) {
            xe = xs;
        }
        return;
    }
    float a = (lo - f.start) / f.step;
    float b = (hi - f.start) / f.step;
    float from = std::min(a, b);
    float to = std::max(a, b);
    xs = std::max(xs, first + static_cast<int>(std::ceil(from)));
    xe = std::min(xe, first + static_cast<int>(std::ceil(to)));
}

// Points inside a clockwise sweep from straight up, in the quad's unit square.
struct RadialMask {
    bool wide = false;
    float rx = 0.0f;
    float ry = 0.0f;

    explicit RadialMask(float amount)
        : wide(amount > 0.5f),
          rx(std::sin(amount * 2.0f * std::numbers::pi_v<float>)),
          ry(-std::cos(amount * 2.0f * std::numbers::pi_v<float>)) {}

    bool contains(float u, float v) const {
        float dx = u - 0.5f;
        float dy = v - 0.5f;
        float cross = dx * ry - dy * rx;
        return wide ? (dx >= 0.0f || cross > 0.0f) : (dx >= 0.0f && cross >= 0.0f);
    }
};

struct Tint {
    std::uint32_t r = 255;
    std::uint32_t g = 255;
    std::uint32_t b = 255;
    std::uint32_t a = 255;

    bool white() const { return r == 255 && g == 255 && b == 255 && a == 255; }
};

template <bool kTinted>
[[gnu::always_inline]] inline Rgba8 tinted(Rgba8 t, const Tint& tint) {
    if constexpr (kTinted) {
        return {static_cast<std::uint8_t>(div255(t.r * tint.r)),
                static_cast<std::uint8_t>(div255(t.g * tint.g)),
                static_cast<std::uint8_t>(div255(t.b * tint.b)),
                static_cast<std::uint8_t>(div255(t.a * tint.a))};
    } else {
        return t;
    }
}

template <bool kTinted>
void put(Rgba8& dst, Rgba8 texel, const Tint& tint) {
    const Rgba8 t = tinted<kTinted>(texel, tint);
    blendOver(dst, t.r, t.g, t.b, t.a);
}

// Texel coordinates in 16.16 fixed point.
constexpr int kFixedShift = 16;
constexpr float kFixedOne = 65536.0f;

std::int32_t toFixed(float texels) {
    // Wider than any texture, narrow enough for 16.16 in 32 bits.
    return static_cast<std::int32_t>(std::clamp(texels, -16384.0f, 16384.0f) * kFixedOne);
}

// Texels of the source rectangle, clamped at its edges so neighbours in an atlas never
// bleed in.
struct SourceBox {
    const Rgba8* pixels = nullptr;
    int stride = 0;
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    const Rgba8* row(int y) const { return pixels + static_cast<long>(y) * stride; }

    Rgba8 nearest(std::int32_t tu, std::int32_t tv) const {
        int x = std::clamp(tu >> kFixedShift, x0, x1 - 1);
        int y = std::clamp(tv >> kFixedShift, y0, y1 - 1);
        return row(y)[x];
    }

    [[gnu::always_inline]] Rgba8 bilinear(std::int32_t tu, std::int32_t tv) const {
        constexpr std::int32_t kHalf = 1 << (kFixedShift - 1);
        std::int32_t fu = std::clamp(tu - kHalf, x0 << kFixedShift, (x1 - 1) << kFixedShift);
        std::int32_t fv = std::clamp(tv - kHalf, y0 << kFixedShift, (y1 - 1) << kFixedShift);
        int ix = fu >> kFixedShift;
        int iy = fv >> kFixedShift;
        auto wx = static_cast<std::uint32_t>((fu >> 8) & 255);
        auto wy = static_cast<std::uint32_t>((fv >> 8) & 255);
        int jx = ix + 1 < x1 ? 1 : 0;
        const Rgba8* top = row(iy) + ix;
        const Rgba8* bottom = iy + 1 < y1 ? top + stride : top;
        const Rgba8 t[4] = {top[0], top[jx], bottom[0], bottom[jx]};
        // Weights in 1/65536, summing to exactly 65536.
        const std::uint32_t w[4] = {(256 - wx) * (256 - wy), wx * (256 - wy), (256 - wx) * wy,
                                    wx * wy};
        if (t[0].a == t[1].a && t[0].a == t[2].a && t[0].a == t[3].a) {
            std::uint32_t r = 32768;
            std::uint32_t g = 32768;
            std::uint32_t b = 32768;
            for (int i = 0; i < 4; ++i) {
                r += w[i] * t[i].r;
                g += w[i] * t[i].g;
                b += w[i] * t[i].b;
            }
            return {static_cast<std::uint8_t>(r >> 16), static_cast<std::uint8_t>(g >> 16),
                    static_cast<std::uint8_t>(b >> 16), t[0].a};
        }
        // Weighting colour by alpha keeps transparent texels' colour out of the edges.
        float sa = 0.0f;
        float sr = 0.0f;
        float sg = 0.0f;
        float sb = 0.0f;
        for (int i = 0; i < 4; ++i) {
            auto wa = static_cast<float>(w[i] * t[i].a);
            sa += wa;
            sr += wa * static_cast<float>(t[i].r);
            sg += wa * static_cast<float>(t[i].g);
            sb += wa * static_cast<float>(t[i].b);
        }
        if (sa <= 0.0f) {
            return {};
        }
        float inv = 1.0f / sa;
        return {static_cast<std::uint8_t>(std::lround(sr * inv)),
                static_cast<std::uint8_t>(std::lround(sg * inv)),
                static_cast<std::uint8_t>(std::lround(sb * inv)),
                static_cast<std::uint8_t>(std::lround(sa * (1.0f / kFixedOne)))};
    }
};

enum class Sampling { Solid, Nearest, Bilinear };

struct QuadSetup {
    Affine inverse;
    // Unit square to texel space, per target pixel.
    Affine toTexel;
    float uMax = 1.0f;
    PixelBox box;
    // The box holds exactly the pixels whose centres the quad covers (an axis-aligned
    // quad), so rows need no narrowing to the quad's edges.
    bool exact = false;
    Tint tint;
    SourceBox source;
};

// One texel per pixel along an axis (either way round), so a row of the quad is a run of a
// row of texels. Texel indices step by exactly one per pixel from the first, so a quad
// placed on a half pixel neither repeats nor skips a texel row or column.
struct CopyWalk {
    int firstColumn = 0;
    int columnStep = 1;
    int firstRow = 0;
    int rowStep = 1;
};

// `opaque`: every texel is opaque, so untinted rows are plain copies.
template <bool kTinted>
void copyRows(const PixelCanvas& canvas, const QuadSetup& q, const CopyWalk& walk, bool opaque) {
    const SourceBox& s = q.source;
    const int width = q.box.x1 - q.box.x0;
    const int step = walk.columnStep;
    const int first = walk.firstColumn;
    // Pixels [inside, outside) of a row fall on texels of the source; the odd pixel beyond
    // either end (a quad within half a pixel of its texture's size) repeats the edge texel.
    const int inside = std::clamp(step > 0 ? s.x0 - first : first - (s.x1 - 1), 0, width);
    const int outside = std::clamp(step > 0 ? s.x1 - first : first - s.x0 + 1, inside, width);
    const bool plainCopy = !kTinted && opaque && step > 0;
    for (int y = q.box.y0; y < q.box.y1; ++y) {
        const int row = std::clamp(walk.firstRow + walk.rowStep * (y - q.box.y0), s.y0, s.y1 - 1);
        const Rgba8* texels = s.row(row);
        Rgba8* out = canvas.at(q.box.x0, y);
        const auto edge = [&](int i) {
            put<kTinted>(out[i], texels[std::clamp(first + step * i, s.x0, s.x1 - 1)], q.tint);
        };
        for (int i = 0; i < inside; ++i) {
            edge(i);
        }
        if (plainCopy) {
            std::copy_n(texels + first + inside, outside - inside, out + inside);
        } else if (step > 0) {
            const Rgba8* run = texels + first + inside;
            if constexpr (kTinted) {
                blendRow(out + inside, outside - inside,
                         [&](int i) { return tinted<true>(run[i], q.tint); });
            } else {
                blendRow(out + inside, outside - inside, run);
            }
        } else {
            const Rgba8* texel = texels + first + static_cast<std::ptrdiff_t>(step) * inside;
            for (int i = inside; i < outside; ++i, texel += step) {
                put<kTinted>(out[i], *texel, q.tint);
            }
        }
        for (int i = outside; i < width; ++i) {
            edge(i);
        }
    }
}

template <Sampling kSampling, bool kRadial, bool kTinted>
void drawRows(const PixelCanvas& canvas, const QuadSetup& q, const RadialMask& mask) {
    const Affine& inv = q.inverse;
    const Affine& t = q.toTexel;
    for (int y = q.box.y0; y < q.box.y1; ++y) {
        float yc = static_cast<float>(y) + 0.5f;
        float xc = static_cast<float>(q.box.x0) + 0.5f;
        Ramp u{inv.a * xc + inv.c * yc + inv.tx, inv.a};
        Ramp v{inv.b * xc + inv.d * yc + inv.ty, inv.b};
        int xs = q.box.x0;
        int xe = q.box.x1;
        if (!q.exact) {
            narrow(u, 0.0f, q.uMax, q.box.x0, xs, xe);
            narrow(v, 0.0f, 1.0f, q.box.x0, xs, xe);
            if (xs >= xe) {
                continue;
            }
        }
        float skip = static_cast<float>(xs - q.box.x0);
        float pu = u.start + u.step * skip;
        float pv = v.start + v.step * skip;
        std::int32_t tu = toFixed(t.a * pu + t.c * pv + t.tx);
        std::int32_t tv = toFixed(t.b * pu + t.d * pv + t.ty);
        Rgba8* out = canvas.at(xs, y);
        auto dtu = static_cast<std::int32_t>((t.a * u.step + t.c * v.step) * kFixedOne);
        auto dtv = static_cast<std::int32_t>((t.b * u.step + t.d * v.step) * kFixedOne);
        if constexpr (kSampling == Sampling::Solid && !kRadial) {
            const Rgba8 colour{
                static_cast<std::uint8_t>(q.tint.r), static_cast<std::uint8_t>(q.tint.g),
                static_cast<std::uint8_t>(q.tint.b), static_cast<std::uint8_t>(q.tint.a)};
            blendRow(out, xe - xs, colour);
            continue;
        }
        for (int x = xs; x < xe; ++x) {
            if (!kRadial || mask.contains(pu, pv)) {
                if constexpr (kSampling == Sampling::Solid) {
                    blendOver(out[x - xs], q.tint.r, q.tint.g, q.tint.b, q.tint.a);
                } else if constexpr (kSampling == Sampling::Nearest) {
                    put<kTinted>(out[x - xs], q.source.nearest(tu, tv), q.tint);
                } else {
                    put<kTinted>(out[x - xs], q.source.bilinear(tu, tv), q.tint);
                }
            }
            if constexpr (kRadial) {
                pu += u.step;
                pv += v.step;
            }
            tu += dtu;
            tv += dtv;
        }
    }
}

template <Sampling kSampling, bool kRadial>
void drawTinted(const PixelCanvas& canvas, const QuadSetup& q, const RadialMask& mask) {
    if (q.tint.white()) {
        drawRows<kSampling, kRadial, false>(canvas, q, mask);
    } else {
        drawRows<kSampling, kRadial, true>(canvas, q, mask);
    }
}

template <Sampling kSampling>
void drawMasked(const PixelCanvas& canvas, const QuadSetup& q, QuadFill fill, float amount) {
    if (fill == QuadFill::Radial360 && amount < 1.0f) {
        drawTinted<kSampling, true>(canvas, q, RadialMask(amount));
    } else {
        drawTinted<kSampling, false>(canvas, q, RadialMask(1.0f));
    }
}

PixelBox bounds(const Affine& transform, float uMax) {
    Vec2 corners[4] = {transform.apply({0.0f, 0.0f}), transform.apply({uMax, 0.0f}),
                       transform.apply({0.0f, 1.0f}), transform.apply({uMax, 1.0f})};
    float minX = corners[0].x;
    float maxX = corners[0].x;
    float minY = corners[0].y;
    float maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Keeps huge off-screen quads from overflowing int.
    constexpr float kLimit = 1 << 24;
    auto lo = [&](float v) { return static_cast<int>(std::floor(std::clamp(v, -kLimit, kLimit))); };
    auto hi = [&](float v) { return static_cast<int>(std::ceil(std::clamp(v, -kLimit, kLimit))); };
    return {lo(minX), lo(minY), hi(maxX), hi(maxY)};
}

// Clamps `source` to the texture (empty: the whole texture); nothing when none of it is left.
std::optional<SourceBox> sourceBox(const Texture& texture, Rect& source) {
    Rect whole{0.0f, 0.0f, static_cast<float>(texture.width()),
               static_cast<float>(texture.height())};
    source = source.empty() ? whole : source.intersect(whole);
    if (source.empty()) {
        return std::nullopt;
    }
    return SourceBox{
        texture.pixels().data(),
        texture.width(),
        static_cast<int>(source.x),
        static_cast<int>(source.y),
        std::max(static_cast<int>(std::ceil(source.right())), static_cast<int>(source.x) + 1),
        std::max(static_cast<int>(std::ceil(source.bottom())), static_cast<int>(source.y) + 1)};
}

// Whether an axis-aligned quad shows one texel per pixel, give or take less than half a
// pixel over its whole size: close enough to copy texels instead of resampling them.
bool oneTexelPerPixel(const Affine& perPixel, const Affine& transform) {
    if (!perPixel.axisAligned()) {
        return false;
    }
    constexpr float kHalfPixel = 0.5f;
    return std::abs(std::abs(perPixel.a) - 1.0f) * std::abs(transform.a) < kHalfPixel &&
           std::abs(std::abs(perPixel.d) - 1.0f) * std::abs(transform.d) < kHalfPixel;
}

// The texel under the centre of the box's first pixel, and the way each axis walks. A centre
// exactly on a texel edge takes the texel ahead in the walk's direction.
CopyWalk copyWalk(const Affine& perPixel, const PixelBox& box) {
    constexpr float kEdgeBias = 1e-3f;
    const auto first = [&](float scale, float offset, int pixel) {
        const float texel = scale * (static_cast<float>(pixel) + 0.5f) + offset;
        return static_cast<int>(std::floor(texel + (scale > 0.0f ? kEdgeBias : -kEdgeBias)));
    };
    return {first(perPixel.a, perPixel.tx, box.x0), perPixel.a > 0.0f ? 1 : -1,
            first(perPixel.d, perPixel.ty, box.y0), perPixel.d > 0.0f ? 1 : -1};
}

}  // namespace

PixelBox coveredPixels(const Affine& transform, float uMax) {
    const float x0 = transform.tx;
    const float x1 = transform.tx + transform.a * uMax;
    const float y0 = transform.ty;
    const float y1 = transform.ty + transform.d;
    // Keeps huge off-screen quads from overflowing int.
    constexpr float kLimit = 1 << 24;
    auto edge = [&](float v) {
        return static_cast<int>(std::ceil(std::clamp(v, -kLimit, kLimit) - 0.5f));
    };
    return {edge(std::min(x0, x1)), edge(std::min(y0, y1)), edge(std::max(x0, x1)),
            edge(std::max(y0, y1))};
}

void rasterizeQuad(const PixelCanvas& canvas, const QuadCommand& quad, TextureFilter filter) {
    float amount = std::clamp(quad.fillAmount, 0.0f, 1.0f);
    if (quad.fill != QuadFill::None && amount <= 0.0f) {
        return;
    }
    std::optional<Affine> inverse = quad.transform.inverse();
    if (!inverse) {
        return;
    }
    QuadSetup q;
    q.inverse = *inverse;
    q.uMax = quad.fill == QuadFill::Horizontal ? amount : 1.0f;
    q.exact = quad.transform.axisAligned();
    q.box = (q.exact ? coveredPixels(quad.transform, q.uMax) : bounds(quad.transform, q.uMax))
                .intersect(canvas.clip);
    if (q.box.empty()) {
        return;
    }
    Rgba8 tint = quad.tint.toRgba8();
    q.tint = {tint.r, tint.g, tint.b, tint.a};
    if (tint.a == 0) {
        return;
    }
    if (quad.texture == nullptr) {
        drawMasked<Sampling::Solid>(canvas, q, quad.fill, amount);
        return;
    }
    Rect source = quad.source;
    std::optional<SourceBox> box = sourceBox(*quad.texture, source);
    if (!box) {
        return;
    }
    q.source = *box;
    // u' = flipX ? 1 - u : u, then texel = source origin + u' * source size.
    float sx = quad.flipX ? -source.w : source.w;
    float sy = quad.flipY ? -source.h : source.h;
    q.toTexel = {sx,
                 0.0f,
                 0.0f,
                 sy,
                 source.x + (quad.flipX ? source.w : 0.0f),
                 source.y + (quad.flipY ? source.h : 0.0f)};
    const Affine perPixel = q.toTexel * q.inverse;
    const bool radial = quad.fill == QuadFill::Radial360 && amount < 1.0f;
    if (q.exact && !radial && oneTexelPerPixel(perPixel, quad.transform)) {
        const CopyWalk walk = copyWalk(perPixel, q.box);
        if (q.tint.white()) {
            copyRows<false>(canvas, q, walk, quad.texture->opaque());
        } else {
            copyRows<true>(canvas, q, walk, quad.texture->opaque());
        }
    } else if (filter == TextureFilter::Nearest || oneTexelPerPixel(perPixel, quad.transform)) {
        drawMasked<Sampling::Nearest>(canvas, q, quad.fill, amount);
    } else {
        drawMasked<Sampling::Bilinear>(canvas, q, quad.fill, amount);
    }
}

}  // namespace leap
