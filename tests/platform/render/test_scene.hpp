#pragma once

#include <vector>

#include "platform/render/draw_list.hpp"
#include "platform/render/rgba8.hpp"

namespace leap {

/// A pixel of the fixed test scene and the colour it must have.
struct Probe {
    const char* what;
    int x = 0;
    int y = 0;
    Rgba8 expected;
};

inline constexpr int kSceneSize = 120;

/// A solid quad over `rect` showing `amount` of itself by `method`.
inline QuadCommand filledQuad(const Rect& rect, Color color, QuadFill method, float amount) {
    QuadCommand quad;
    quad.transform = Affine::fromRect(rect);
    quad.tint = color;
    quad.fill = method;
    quad.fillAmount = amount;
    return quad;
}

/// Overlapping translucent quads, a turned quad, a line, a clipped quad and two fills, on a
/// white 120x120 target, laid out so none of them overlaps another's probes.
inline DrawList testScene() {
    DrawList list;
    list.addRect({10, 10, 30, 30}, {1, 0, 0, 1});
    list.addRect({25, 25, 30, 30}, {0, 0, 1, 0.5f});
    QuadCommand turned;
    turned.transform = Affine::box({90, 25}, {20, 20}, 45.0f);
    turned.tint = {0, 1, 0, 1};
    list.add(turned);
    const Vec2 line[] = {{10, 62}, {110, 62}};
    list.addPolyline(line, 4.0f, Color::black());
    list.pushClip({75, 75, 20, 20});
    list.addRect({65, 75, 40, 20}, {1, 1, 0, 1});
    list.popClip();
    list.add(filledQuad({10, 75, 20, 20}, {1, 0, 1, 1}, QuadFill::Radial360, 0.25f));
    list.add(filledQuad({40, 75, 20, 20}, {0, 1, 1, 1}, QuadFill::Horizontal, 0.5f));
    return list;
}

inline std::vector<Probe> testSceneProbes() {
    constexpr Rgba8 white{255, 255, 255, 255};
    return {
        {"red quad alone", 15, 15, {255, 0, 0, 255}},
        {"half blue over red", 35, 35, {128, 0, 128, 255}},
        {"half blue over white", 50, 50, {128, 128, 255, 255}},
        {"turned quad centre", 90, 25, {0, 255, 0, 255}},
        {"turned quad tip beyond the unturned square", 102, 25, {0, 255, 0, 255}},
        {"unturned corner left empty", 98, 33, white},
        {"line middle", 60, 62, {0, 0, 0, 255}},
        {"beside the line", 60, 67, white},
        {"clipped quad inside the clip", 80, 85, {255, 255, 0, 255}},
        {"clipped quad left of the clip", 68, 85, white},
        {"clipped quad right of the clip", 100, 85, white},
        {"radial quarter: top right", 25, 79, {255, 0, 255, 255}},
        {"radial quarter: top left", 14, 79, white},
        {"radial quarter: bottom right", 25, 91, white},
        {"horizontal half: left", 44, 85, {0, 255, 255, 255}},
        {"horizontal half: right", 55, 85, white},
    };
}

}  // namespace leap
