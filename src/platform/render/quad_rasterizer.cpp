#include "platform/render/quad_rasterizer.hpp"

#include <algorithm>
#include <cmath>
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

// Narrows [xs, xe) to the columns whose centre keeps lo <= start + step * (xc - xc0) < hi.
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

    void apply(Rgba8 t, Rgba8& dst) const {
        blendOver(dst, div255(t.r * r), div255(t.g * g), div255(t.b * b), div255(t.a * a));
    }
};

// Texels of the source rectangle, clamped at its edges so neighbours in an atlas never
// bleed in.
struct SourceBox {
    const Texture* texture = nullptr;
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    Rgba8 at(int x, int y) const {
        return texture->pixels()[static_cast<std::size_t>(y * texture->width() + x)];
    }

    Rgba8 nearest(float tu, float tv) const {
        int x = std::min(static_cast<int>(std::max(tu, static_cast<float>(x0))), x1 - 1);
        int y = std::min(static_cast<int>(std::max(tv, static_cast<float>(y0))), y1 - 1);
        return at(x, y);
    }

    Rgba8 bilinear(float tu, float tv) const {
        float fu = std::clamp(tu - 0.5f, static_cast<float>(x0), static_cast<float>(x1 - 1));
        float fv = std::clamp(tv - 0.5f, static_cast<float>(y0), static_cast<float>(y1 - 1));
        int ix = static_cast<int>(fu);
        int iy = static_cast<int>(fv);
        auto wx = static_cast<std::uint32_t>((fu - static_cast<float>(ix)) * 128.0f);
        auto wy = static_cast<std::uint32_t>((fv - static_cast<float>(iy)) * 128.0f);
        int jx = std::min(ix + 1, x1 - 1);
        int jy = std::min(iy + 1, y1 - 1);
        const Rgba8 t[4] = {at(ix, iy), at(jx, iy), at(ix, jy), at(jx, jy)};
        const std::uint32_t w[4] = {(128 - wx) * (128 - wy), wx * (128 - wy), (128 - wx) * wy,
                                    wx * wy};
        // Weighting colour by alpha keeps transparent texels' colour out of the edges.
        std::uint32_t sa = 0;
        std::uint32_t sr = 0;
        std::uint32_t sg = 0;
        std::uint32_t sb = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint32_t wa = w[i] * t[i].a;
            sa += wa;
            sr += (wa >> 8) * t[i].r;
            sg += (wa >> 8) * t[i].g;
            sb += (wa >> 8) * t[i].b;
        }
        if (sa == 0) {
            return {};
        }
        std::uint32_t norm = std::max(sa >> 8, 1u);
        return {static_cast<std::uint8_t>(std::min(sr / norm, 255u)),
                static_cast<std::uint8_t>(std::min(sg / norm, 255u)),
                static_cast<std::uint8_t>(std::min(sb / norm, 255u)),
                static_cast<std::uint8_t>((sa + (1u << 13)) >> 14)};
    }
};

enum class Sampling { Solid, Nearest, Bilinear };

struct QuadSetup {
    Affine inverse;
    // Unit square to texel space, per target pixel.
    Affine toTexel;
    float uMax = 1.0f;
    PixelBox box;
    Tint tint;
    SourceBox source;
};

template <Sampling kSampling, bool kRadial>
void drawRows(const Canvas& canvas, const QuadSetup& q, const RadialMask& mask) {
    const Affine& inv = q.inverse;
    for (int y = q.box.y0; y < q.box.y1; ++y) {
        float yc = static_cast<float>(y) + 0.5f;
        float xc = static_cast<float>(q.box.x0) + 0.5f;
        Ramp u{inv.a * xc + inv.c * yc + inv.tx, inv.a};
        Ramp v{inv.b * xc + inv.d * yc + inv.ty, inv.b};
        int xs = q.box.x0;
        int xe = q.box.x1;
        narrow(u, 0.0f, q.uMax, q.box.x0, xs, xe);
        narrow(v, 0.0f, 1.0f, q.box.x0, xs, xe);
        if (xs >= xe) {
            continue;
        }
        float skip = static_cast<float>(xs - q.box.x0);
        float pu = u.start + u.step * skip;
        float pv = v.start + v.step * skip;
        const Affine& t = q.toTexel;
        float tu = t.a * pu + t.c * pv + t.tx;
        float tv = t.b * pu + t.d * pv + t.ty;
        float dtu = t.a * u.step + t.c * v.step;
        float dtv = t.b * u.step + t.d * v.step;
        Rgba8* out = canvas.row(y);
        for (int x = xs; x < xe; ++x) {
            if (!kRadial || mask.contains(pu, pv)) {
                if constexpr (kSampling == Sampling::Solid) {
                    blendOver(out[x], q.tint.r, q.tint.g, q.tint.b, q.tint.a);
                } else if constexpr (kSampling == Sampling::Nearest) {
                    q.tint.apply(q.source.nearest(tu, tv), out[x]);
                } else {
                    q.tint.apply(q.source.bilinear(tu, tv), out[x]);
                }
            }
            pu += u.step;
            pv += v.step;
            tu += dtu;
            tv += dtv;
        }
    }
}

template <Sampling kSampling>
void drawMasked(const Canvas& canvas, const QuadSetup& q, FillMethod fill, float amount) {
    if (fill == FillMethod::Radial360 && amount < 1.0f) {
        drawRows<kSampling, true>(canvas, q, RadialMask(amount));
    } else {
        drawRows<kSampling, false>(canvas, q, RadialMask(1.0f));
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
        &texture, static_cast<int>(source.x), static_cast<int>(source.y),
        std::max(static_cast<int>(std::ceil(source.right())), static_cast<int>(source.x) + 1),
        std::max(static_cast<int>(std::ceil(source.bottom())), static_cast<int>(source.y) + 1)};
}

}  // namespace

void rasterizeQuad(const Canvas& canvas, const QuadCommand& quad, TextureFilter filter) {
    float amount = std::clamp(quad.fillAmount, 0.0f, 1.0f);
    if (quad.fill != FillMethod::None && amount <= 0.0f) {
        return;
    }
    std::optional<Affine> inverse = quad.transform.inverse();
    if (!inverse) {
        return;
    }
    QuadSetup q;
    q.inverse = *inverse;
    q.uMax = quad.fill == FillMethod::Horizontal ? amount : 1.0f;
    q.box = bounds(quad.transform, q.uMax).intersect(canvas.clip);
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
    Affine perPixel = q.toTexel * q.inverse;
    bool oneToOne = perPixel.axisAligned() && std::abs(std::abs(perPixel.a) - 1.0f) < 1e-4f &&
                    std::abs(std::abs(perPixel.d) - 1.0f) < 1e-4f;
    if (filter == TextureFilter::Nearest || oneToOne) {
        drawMasked<Sampling::Nearest>(canvas, q, quad.fill, amount);
    } else {
        drawMasked<Sampling::Bilinear>(canvas, q, quad.fill, amount);
    }
}

}  // namespace leap
