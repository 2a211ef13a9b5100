#pragma once

#include <optional>
#include <vector>

#include "platform/physics/bounds_2d.hpp"

namespace leap {

class GameObject;
class PlatformSpawner;
class World;

/// A platform of the layout as a player sees it: its solid ground and the ground obstacles
/// on it.
struct PlatformTop {
    Bounds2D box;
    std::vector<Bounds2D> hurdles;
    /// Its ground rises and sinks.
    bool moving = false;
};

/// The platforms of the run's layout that stand, in the layout's order (left to right), and
/// every ground obstacle on them in `hurdles`. Both lists are refilled.
void readPlatformTops(const PlatformSpawner& spawner, std::vector<PlatformTop>& tops,
                      std::vector<Bounds2D>& hurdles);

/// The box around every enabled solid collider of the character (its body and its feet);
/// nothing once they are all off.
std::optional<Bounds2D> bodyBounds(const GameObject& character);

/// An airborne hazard (egg, snowball or fireball) as the physics carries it: its centre and
/// velocity now, the gravity on it and the radius of its touch.
struct AirborneHazard {
    GameObject* object = nullptr;
    Vec2 position;
    Vec2 velocity;
    Vec2 gravity;
    float radius = 0.0f;

    /// Where its centre is `seconds` of game time from now.
    Vec2 at(float seconds) const {
        return position + velocity * seconds + gravity * (0.5f * seconds * seconds);
    }
};

/// The airborne hazards of the world now; `hazards` is refilled.
void readAirborneHazards(World& world, std::vector<AirborneHazard>& hazards);

/// The platform of `tops` the feet (of a body `halfWidth` wide each side) stand on.
std::optional<int> standingOn(const std::vector<PlatformTop>& tops, Vec2 feet, float halfWidth);

}  // namespace leap
