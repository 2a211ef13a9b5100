#pragma once

#include "platform/engine/component.hpp"

namespace leap {

/// Holds the Classic level the player plays next and its difficulty class, loaded from the
/// saved data on start and written back on every change.
class LevelHandler final : public Component {
public:
    int levelNumber = 1;
    int DifficultyNumber = 1;

    void start() override;
    /// Moves on to the next level: counts a completed level for today and stores the new
    /// level number and difficulty class (level / 3 + 1).
    void increaseLevelNumber();
};

}  // namespace leap
