#include "scenes/prefabs/platform_prefabs.hpp"

#include <string>

#include "gameplay/platform_handler.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/tween.hpp"
#include "platform/engine/world.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "scenes/content.hpp"
#include "scenes/prefabs/physics_layers.hpp"
#include "scenes/prefabs/prefab_parts.hpp"

namespace leap {

namespace {

using prefab_parts::addBox;
using prefab_parts::addSprite;
using prefab_parts::spriteChild;

constexpr int kPlatformOrder = 0;
constexpr int kCoinOrder = 5;
constexpr float kGroundHeight = 0.22f;
/// Local scale of a coin on an unscaled platform; the layout keeps its size on screen.
constexpr float kCoinScale = 0.36f;
/// Height of a respawned character above its platform's centre, in the platform's units.
constexpr float kSpawnHeight = 0.75f;
/// The ground of the initial and final platforms.
constexpr Vec2 kInitialGround{4.0f, 0.5f};
/// The initial ground lies this far left of its platform's position, clear of the first
/// regular platform.
constexpr float kInitialGroundCentre = -0.6f;
constexpr Vec2 kFinalGround{5.0f, 0.5f};
/// The final ground reaches this far left of its platform's position, so a full-power
/// jump from anywhere on the last regular platform lands on it.
constexpr float kFinalGroundCentre = -1.5f;
constexpr float kShieldFloorHeight = -5.6f;
/// Where a character (re)starts on the initial platform, from its centre: far enough left
/// that a full-power first jump lands on the near half of the first regular platform, so
/// the lesson's row of full-power jumps stays on its platforms. A run starts at the same
/// spot ("player" "position" of the content file).
constexpr float kStartOffset = -1.76f;

GameObject& ground(World& world, Transform& parent, std::string_view spriteName, Vec2 size,
                   float spriteHeight) {
    GameObject& child = world.createObject("Ground", &parent);
    child.setTag("platform");
    child.setLayer(layers::kPlatform);
    addBox(child, size);
    addSprite(child, spriteName, {size.x, spriteHeight}, kPlatformOrder);
    return child;
}

Transform& spawnPoint(World& world, Transform& parent, float x) {
    GameObject& marker = world.createObject("SpawnPoint", &parent);
    marker.transform().setLocalPosition({x, kSpawnHeight, 0.0f});
    return marker.transform();
}

void addCoin(World& world, Transform& parent) {
    GameObject& coin = world.createObject("coin", &parent);
    coin.setTag("coin");
    coin.setLayer(layers::kPickup);
    coin.transform().setLocalPosition({0.0f, 0.5f, 0.0f});
    coin.transform().setLocalScale({kCoinScale, kCoinScale, 1.0f});
    auto& pickup = coin.addComponent<CircleCollider2D>();
    pickup.setRadius(0.5f);
    pickup.setIsTrigger(true);
    GameObject& picture =
        spriteChild(world, coin.transform(), "Picture", "coin", {}, {1.0f, 1.0f}, kCoinOrder);
    picture.addComponent<Animator>().addState("hover", AnimationClip::bounce(0.25f, 1.2f));
}

std::string groundArtOf(int index, const std::string& env) {
    switch (index) {
        case platform_templates::kMoving:
            return "platform_" + env + "_moving";
        case platform_templates::kLow:
            return "platform_" + env + "_low";
        default:
            return "platform_" + env;
    }
}

Prefab regularPlatform(int environment, int index, const GameContent& content) {
    const std::string env(prefab_parts::environmentName(environment));
    static constexpr const char* kNames[] = {"PlainPlatform", "MovingPlatform", "LowPlatform",
                                             "HurdlePlatform"};
    const std::string name = kNames[index];
    const float travel = content.movingPlatform.travel;
    const float seconds = content.movingPlatform.seconds;
    // Picture names are made once here, not for every platform built.
    const std::string groundArt = groundArtOf(index, env);
    const std::string hurdleArt = "hurdle_" + env;
    return Prefab(name, [=](World& world) -> GameObject& {
        GameObject& root = world.createObject(name);
        auto& handler = root.addComponent<platformHandler>();
        const float width = kRegularPlatformWidths[index];
        const Vec2 size{width, kGroundHeight};
        switch (index) {
            case platform_templates::kMoving: {
                handler.platformType = PlatformType::MOVING;
                GameObject& slide = ground(world, root.transform(), groundArt,
                                           {width * 0.9f, kGroundHeight}, 0.24f);
                handler.playerSpawnPosition = spawnPoint(world, slide.transform(), 0.0f);
                auto& tween = slide.addComponent<Tween>();
                tween.from = {0.0f, -travel, 0.0f};
                tween.to = {0.0f, travel, 0.0f};
                tween.duration = seconds;
                tween.ease = Ease::EaseInOut;
                tween.style = TweenStyle::PingPong;
                tween.resetToBeginning();
                tween.playForward();
                addCoin(world, root.transform());
                break;
            }
            case platform_templates::kLow:
                ground(world, root.transform(), groundArt, {width, 0.16f}, 0.18f);
                handler.playerSpawnPosition = spawnPoint(world, root.transform(), 0.0f);
                addCoin(world, root.transform());
                break;
            case platform_templates::kHurdle: {
                ground(world, root.transform(), groundArt, size, 0.26f);
                GameObject& hurdle =
                    spriteChild(world, root.transform(), "Hurdle", hurdleArt, {0.5f, 0.27f, 0.0f},
                                {0.26f, 0.34f}, kPlatformOrder + 1);
                hurdle.setTag("hurdle");
                hurdle.setLayer(layers::kPlatform);
                addBox(hurdle, {0.2f, 0.32f});
                handler.playerSpawnPosition = spawnPoint(world, root.transform(), -0.25f);
                break;
            }
            default:
                ground(world, root.transform(), groundArt, size, 0.26f);
                handler.playerSpawnPosition = spawnPoint(world, root.transform(), 0.0f);
                addCoin(world, root.transform());
                break;
        }
        return root;
    });
}

}  // namespace

platformCategory makeRegularPlatforms(int environment, const GameContent& content) {
    platformCategory category;
    for (int index = 0; index < platform_templates::kCount; ++index) {
        category.allPlatforms.push_back(regularPlatform(environment, index, content));
    }
    return category;
}

Prefab makeInitialPlatform(int environment) {
    const std::string groundArt =
        "platform_initial_" + std::string(prefab_parts::environmentName(environment));
    return Prefab("InitialPlatform", [groundArt](World& world) -> GameObject& {
        GameObject& root = world.createObject("InitialPlatform");
        auto& handler = root.addComponent<platformHandler>();
        GameObject& floor = ground(world, root.transform(), groundArt, kInitialGround, 0.6f);
        floor.transform().setLocalPosition({kInitialGroundCentre, 0.0f, 0.0f});
        handler.playerSpawnPosition = spawnPoint(world, root.transform(), kStartOffset);
        return root;
    });
}

Prefab makeFinalPlatform(int environment) {
    const std::string groundArt =
        "platform_final_" + std::string(prefab_parts::environmentName(environment));
    return Prefab("FinalPlatform", [groundArt](World& world) -> GameObject& {
        GameObject& root = world.createObject("FinalPlatform");
        auto& handler = root.addComponent<platformHandler>();
        GameObject& floor = ground(world, root.transform(), groundArt, kFinalGround, 0.6f);
        floor.transform().setLocalPosition({kFinalGroundCentre, 0.0f, 0.0f});
        handler.playerSpawnPosition = spawnPoint(world, root.transform(), -3.0f);
        spriteChild(world, root.transform(), "Flag", "finish_flag", {-1.2f, 0.9f, 0.0f},
                    {0.65f, 1.3f}, kPlatformOrder + 2);
        GameObject& goal = world.createObject("FinalPoint", &root.transform());
        goal.setTag("finalPoint");
        goal.setLayer(layers::kZone);
        // A thin strip over the ground: the character passes it in the step before it
        // lands, so the final point and the landing complete the level together.
        goal.transform().setLocalPosition({kFinalGroundCentre, 0.5f, 0.0f});
        addBox(goal, {kFinalGround.x, 0.5f}, {}, true);
        return root;
    });
}

Prefab makeShieldFloor() {
    return Prefab("ShieldFloor", [](World& world) -> GameObject& {
        GameObject& root = world.createObject("ShieldFloor");
        root.transform().setPosition({0.0f, kShieldFloorHeight, 0.0f});
        GameObject& floor = world.createObject("platform", &root.transform());
        floor.setTag("platform");
        floor.setLayer(layers::kPlatform);
        addBox(floor, {6.0f, 0.2f});
        addSprite(floor, "shield_floor", {6.0f, 0.4f}, kPlatformOrder + 1);
        return root;
    });
}

}  // namespace leap
