#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"
#include "platform/render/color.hpp"

namespace leap {

/// An orthographic camera looking down the z axis at its object's x and y. The view is
/// `orthographicSize` world units from its centre to the top edge; the width follows the
/// target's aspect ratio.
class Camera final : public Component {
public:
    float orthographicSize = 5.0f;
    Color backgroundColor{0.53f, 0.81f, 0.98f, 1.0f};

    /// The camera `world` is drawn with: the first active one tagged "MainCamera", else the
    /// first active camera; null when there is none.
    static Camera* main(const World& world);

    /// Converts between world units and target pixels (origin top left, y down) for a
    /// target of `width` × `height` pixels.
    Vec2 worldToScreenPoint(Vec3 world, float width, float height) const;
    Vec3 screenToWorldPoint(Vec2 screen, float width, float height) const;
    /// Target pixels per world unit for a target `height` pixels tall.
    float pixelsPerUnit(float height) const { return height / (2.0f * orthographicSize); }
};

}  // namespace leap
