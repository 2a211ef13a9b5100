#pragma once

#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace leap {

class LiveInstances;
class RectTransform;

/// Keeps a screen's bottom controls clear of the banner ad: while a banner is drawn along the
/// bottom of the screen, every control it was given stands above the banner, as far up from
/// where the screen placed it as the banner is high; without a banner they are back in place.
/// It sits on the screen, so it follows the banner only while the screen is shown.
class BannerClearance final : public Component {
public:
    /// Lifts `control` with the banner from where it stands now, which is its place without
    /// one. Moves are by the change of the banner's height, so an animation that moves the
    /// control too keeps its own offset.
    void add(RectTransform& control);

    void onEnable() override;
    void lateUpdate() override;

private:
    void follow(float bannerTop);
    /// The world's live instances, asked of the world once: the banner is followed every
    /// frame.
    const LiveInstances& liveInstances();

    std::vector<Ref<RectTransform>> controls_;
    float lift_ = 0.0f;
    const LiveInstances* live_ = nullptr;
};

}  // namespace leap
