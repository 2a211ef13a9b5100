#pragma once

#include "platform/engine/component.hpp"

namespace leap {

/// Keeps the first video-backdrop object alive across scene loads, so the menu video does
/// not restart. A later copy (the scene loaded again) gives up its keeper component and
/// leaves its object to its scene.
class DontDestroyVideoOnLoad final : public Component {
public:
    /// The one kept instance of `world`; null until the first keeper awakes, and again once
    /// it is destroyed.
    static DontDestroyVideoOnLoad* videoBG(World& world);

    void awake() override;
};

}  // namespace leap
