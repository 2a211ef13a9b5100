#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/ref.hpp"

namespace leap {

/// A backdrop layer that follows the main camera by a fraction of its movement and, once
/// it lags a whole picture width (or height) behind, re-centres itself on the camera, so a
/// tiled picture seems endless. Needs a sprite renderer on its object for the picture size.
class BackgroundParallax final : public Component {
private:
    /// Fraction of the camera's movement the layer follows, per axis: (1, 1) moves with
    /// the camera, (0, 0) stays put.
    Vec2 parallaxMultiplyer{};

public:
    /// The main camera's transform, taken on start; the layer stays put while empty.
    Ref<Transform> cameraTransform;
    Vec3 lastCameraPosition{};
    /// The sprite's size in world units; no wrap on an axis whose size is not positive.
    float textureUnitSizeX = 0.0f;
    float textureUnitSizeY = 0.0f;

    void setParallaxMultiplyer(Vec2 multiplier) { parallaxMultiplyer = multiplier; }

    void start() override;
    /// After the camera has moved in its update.
    void lateUpdate() override;
};

}  // namespace leap
