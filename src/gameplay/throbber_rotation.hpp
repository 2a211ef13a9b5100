#pragma once

#include "platform/engine/component.hpp"

namespace leap {

/// Spins a busy indicator clockwise by a fixed angle per physics step, so it stands still
/// while the game is paused by a time scale of 0.
class ThrobberRotation final : public Component {
private:
    /// Degrees turned since the indicator was last shown.
    float currentThrobberRotation = 0.0f;

public:
    /// Degrees per physics step; positive turns clockwise.
    float ThrobberRotationSpeed = 0.0f;

    /// Each time it is shown it starts upright.
    void onEnable() override;
    void fixedUpdate() override;
};

}  // namespace leap
