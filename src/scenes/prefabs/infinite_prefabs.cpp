/*
 * Supplies the templates an Infinite run is built from: the pickups, and the trigger zone that
 * platforms leave behind the character. Nothing is created when these functions are called; each
 * template stores a lambda that builds its object in the world passed to it. The lambdas therefore
 * capture by value what they need, since the caller's locals are gone by then.
 */
#include "scenes/prefabs/infinite_prefabs.hpp"

#include <string>

#include "gameplay/infinite_mode_collectables.hpp"
#include "gameplay/infinite_platform_spawner.hpp"
#include "platform/anim/animator.hpp"
#include "platform/engine/world.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "scenes/prefabs/physics_layers.hpp"
#include "scenes/prefabs/prefab_parts.hpp"

namespace leap {

namespace {

constexpr int kPickupOrder = 6;
/// A pickup's picture, in world units, and its height from the spawn marker, in the
/// platform's units: where the coin it replaces would be, so a character on the platform
/// picks it up.
constexpr float kPickupSize = 0.5f;
constexpr float kPickupHeight = -0.25f;

// The two strings are borrowed pointers that the templates keep using, so they must outlive them;
// the string literals in the table below do.
struct PickupLook {
    const char* name;
    const char* art;
    CollectableType type;
};

Prefab collectable(const PickupLook& look) {
    return Prefab(look.name, [look](World& world) -> GameObject& {
        GameObject& pickup = world.createObject(look.name);
        pickup.setLayer(layers::kPickup);
        pickup.transform().setLocalPosition({0.0f, kPickupHeight, 0.0f});
        auto& shape = pickup.addComponent<CircleCollider2D>();
        // Half the picture's width, 0.5 * 0.5 = 0.25, so the trigger circle just reaches the
        // picture's edges.
        shape.setRadius(kPickupSize * 0.5f);
        shape.setIsTrigger(true);
        pickup.addComponent<InfiniteModeCollectables>().collectableType = look.type;
        // The animator sits on this child, so the bounce acts on the picture while the trigger
        // circle on the parent stays where it was placed.
        GameObject& picture =
            prefab_parts::spriteChild(world, pickup.transform(), "Picture", look.art, {},
                                      {kPickupSize, kPickupSize}, kPickupOrder);
        picture.addComponent<Animator>().addState("hover", AnimationClip::bounce(0.25f, 1.2f));
        return pickup;
    });
}

}  // namespace

std::vector<Prefab> makeInfiniteCollectables() {
    // The gem has to stay last, because its place in the list decides how often it appears; put a
    // new kind before it.
    static constexpr PickupLook kLooks[] = {
        {"LifePickup", "life", CollectableType::LIVE},
        {"InvincibilityPickup", "_InvincibilityIcon", CollectableType::INVINCIBILITY_POWERUP},
        {"ShieldPickup", "_shieldIcon", CollectableType::SHIELD_POWERUP},
        {"PrecisionPickup", "_PrecisionIcon", CollectableType::PARABOLA_POWERUP},
        {"GemPickup", "gem", CollectableType::GEM},
    };
    std::vector<Prefab> templates;
    for (const PickupLook& look : kLooks) {
        templates.push_back(collectable(look));
    }
    return templates;
}

Prefab makeInfiniteRecyclingZone(Vec3 position, Vec2 size) {
    return Prefab("InfinitePlatformSpawner", [position, size](World& world) -> GameObject& {
        GameObject& zone = world.createObject("InfinitePlatformSpawner");
        zone.setLayer(layers::kRecycleZone);
        zone.transform().setPosition(position);
        // Being kinematic, the zone is not pulled down by gravity.
        zone.addComponent<Rigidbody2D>().setIsKinematic(true);
        prefab_parts::addBox(zone, size, {}, true);
        zone.addComponent<InfinitePlatformSpawner>();
        return zone;
    });
}

}  // namespace leap
