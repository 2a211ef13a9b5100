#pragma once

#include <optional>
#include <vector>

#include "platform/physics/bounds_2d.hpp"

namespace leap {

class GameObject;
class PlatformSpawner;

/// A platform of the layout as a player sees it: its solid ground and the ground obstacles
/// on it.
struct PlatformTop {
    Bounds2D box;
    std::vector<Bounds2D> hurdles;
};

/// The platforms of the run's layout that stand, in the layout's order (left to right), and
/// every ground obstacle on them in `hurdles`. Both lists are refilled.
void readPlatformTops(const PlatformSpawner& spawner, std::vector<PlatformTop>& tops,
                      std::vector<Bounds2D>& hurdles);

/// The box around every enabled solid collider of the character (its body and its feet);
/// nothing once they are all off.
std::optional<Bounds2D> bodyBounds(const GameObject& character);

/// The platform of `tops` the feet (of a body `halfWidth` wide each side) stand on.
std::optional<int> standingOn(const std::vector<PlatformTop>& tops, Vec2 feet, float halfWidth);

}  // namespace leap
