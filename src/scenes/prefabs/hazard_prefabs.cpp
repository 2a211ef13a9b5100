#include "scenes/prefabs/hazard_prefabs.hpp"

#include "gameplay/bird_controller.hpp"
#include "gameplay/egg_controller.hpp"
#include "gameplay/fire_ball_controller.hpp"
#include "gameplay/snow_ball_controller.hpp"
#include "platform/anim/animator.hpp"
#include "platform/engine/world.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "scenes/prefabs/physics_layers.hpp"
#include "scenes/prefabs/prefab_parts.hpp"

namespace leap {

namespace {

constexpr int kHazardOrder = 12;
// Hazards drift down slowly: from their spawn points high in the view they take two to
// four game seconds (one to two real seconds in a run) to come down to the row, in plain
// sight. The throws' strengths are fixed by the controllers; the masses set their speeds,
// so that the throws spread around a character standing still and drift sideways little
// faster than a character walks.
constexpr float kEggGravityScale = 0.09f;
constexpr float kSnowBallMass = 1.5f;
constexpr float kSnowBallGravityScale = 0.07f;
constexpr float kFireBallMass = 3.5f;
constexpr float kFireBallGravityScale = 0.034f;

/// A hazard body: a trigger circle on the hazard layer moving under a share of gravity,
/// drawn between its steps so its flight looks even.
Rigidbody2D& hazardBody(GameObject& object, float radius, float mass, float gravityScale) {
    object.setLayer(layers::kHazard);
    auto& body = object.addComponent<Rigidbody2D>();
    body.setMass(mass);
    body.setGravityScale(gravityScale);
    body.setInterpolation(RigidbodyInterpolation2D::Interpolate);
    auto& shape = object.addComponent<CircleCollider2D>();
    shape.setRadius(radius);
    shape.setIsTrigger(true);
    return body;
}

}  // namespace

Prefab makeEggPrefab() {
    return Prefab("Egg", [](World& world) -> GameObject& {
        GameObject& egg = world.createObject("Egg");
        hazardBody(egg, 0.2f, 0.2f, kEggGravityScale);
        prefab_parts::addSprite(egg, "egg", {0.67f, 0.78f}, kHazardOrder);
        egg.addComponent<eggController>();
        return egg;
    });
}

Prefab makeBirdPrefab() {
    return Prefab("Bird", [](World& world) -> GameObject& {
        GameObject& bird = world.createObject("Bird");
        bird.setLayer(layers::kHazard);
        GameObject& picture = prefab_parts::spriteChild(world, bird.transform(), "Picture",
                                                        "bird_0", {}, {1.0f, 0.72f}, kHazardOrder);
        picture.addComponent<Animator>().addState("flap", AnimationClip::bounce(0.12f, 0.5f));
        GameObject& marker = world.createObject("EggSpawn", &bird.transform());
        marker.transform().setLocalPosition({0.0f, -0.35f, 0.0f});
        auto& controller = bird.addComponent<BirdController>();
        controller.eggPrefab = makeEggPrefab();
        controller.eggSpawnPosition = marker.transform();
        return bird;
    });
}

Prefab makeSnowBallPrefab() {
    return Prefab("SnowBall", [](World& world) -> GameObject& {
        GameObject& ball = world.createObject("SnowBall");
        hazardBody(ball, 0.28f, kSnowBallMass, kSnowBallGravityScale);
        GameObject& picture = prefab_parts::spriteChild(world, ball.transform(), "Picture",
                                                        "snowball", {}, {0.9f, 0.9f}, kHazardOrder);
        picture.addComponent<Animator>().addState("roll", AnimationClip::spin(360.0f, 0.8f));
        ball.addComponent<SnowBallController>();
        return ball;
    });
}

Prefab makeFireBallPrefab() {
    return Prefab("FireBall", [](World& world) -> GameObject& {
        GameObject& ball = world.createObject("FireBall");
        hazardBody(ball, 0.28f, kFireBallMass, kFireBallGravityScale);
        prefab_parts::addSprite(ball, "fireball", {1.0f, 1.24f}, kHazardOrder);
        ball.addComponent<FireBallController>();
        return ball;
    });
}

}  // namespace leap
