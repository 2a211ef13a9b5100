#pragma once

#include "platform/engine/component.hpp"

namespace leap {

/// Stateless button handlers for pausing, resuming, reloading the main scene and going
/// back to the splash scene.
class GamePlayMenuController final : public Component {
public:
    /// Time scale 0.
    void PauseGame();
    /// Time scale 2.
    void ResumeGame();
    /// Loads the main scene (1).
    void RestartGame();
    /// Loads the splash scene (0).
    void GoHome();
};

}  // namespace leap
