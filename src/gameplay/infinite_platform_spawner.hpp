#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace leap {

class Transform;

/// The recycling zone of an Infinite run: a trigger that follows the character and, each
/// time a platform it has passed leaves the zone, replaces that platform by a new one at
/// the far end of the row, so the row never ends and the platform count stays the same.
/// From distance 200 the recycling also starts timed waves of airborne hazards. Its
/// delayed calls die with it.
class InfinitePlatformSpawner final : public Component {
public:
    /// The character; set at the run's start and on every revive.
    Ref<Transform> player;

    /// Follows the character at `xOffset` to its right by the camera's rule, moving sideways
    /// only.
    void update() override;
    /// A platform left the zone: recycled when it lies left of the character.
    void onTriggerExit2D(Collider2D& other) override;

    /// Ends the current hazard wave (its routines; hazards in flight live out their timers).
    void stopSpawnFlyingHurdle();
    /// Lets the next recycling start a new hazard wave.
    void enableFlyingHurdleBoolean();

private:
    void startHazardWave(int distance);

    float xOffset = 1.7f;
    float followSpeed = 5.0f;
    bool canSpawnFlyingHurdle = true;
};

}  // namespace leap
