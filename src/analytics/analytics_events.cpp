/*
 * Builds a Classic level's progression name, so 7 gives "Level_7".
 */
#include "analytics/analytics_events.hpp"

namespace leap::events {

std::string levelProgression(int levelNumber) {
    return std::string(kLevelPrefix) + std::to_string(levelNumber);
}

}  // namespace leap::events
