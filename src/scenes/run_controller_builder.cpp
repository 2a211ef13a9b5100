#include "scenes/run_controller_builder.hpp"

#include <memory>
#include <string>

#include "core/characters.hpp"
#include "core/level_handler.hpp"
#include "gameplay/background_parallax.hpp"
#include "gameplay/camera_follow.hpp"
#include "gameplay/platform_spawner.hpp"
#include "gameplay/scene_handler.hpp"
#include "platform/engine/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "scenes/art_library.hpp"
#include "scenes/content.hpp"
#include "scenes/prefabs/character_prefab.hpp"
#include "scenes/prefabs/hazard_prefabs.hpp"
#include "scenes/prefabs/infinite_prefabs.hpp"
#include "scenes/prefabs/physics_layers.hpp"
#include "scenes/prefabs/platform_prefabs.hpp"
#include "scenes/prefabs/prefab_parts.hpp"

namespace leap {

namespace {

/// How far right of the character the camera looks; the follower aims the same way.
constexpr float kCameraLead = 1.7f;
constexpr float kCameraZ = -10.0f;
/// The hazards' spawn points, from the camera's centre (world units).
constexpr Vec3 kBirdSpawn{3.0f, 5.0f, 0.0f};
constexpr Vec3 kSnowBallSpawn{3.6f, 6.5f, 0.0f};
constexpr Vec3 kFireBallSpawn{2.0f, 8.0f, 0.0f};
/// Width of the backdrop per unit of view height: wider than the portrait view, so a
/// wider window still shows no edge.
constexpr float kBackdropAspect = 0.75f;
/// How far below the view's bottom edge the fall zone catches a falling character.
constexpr float kFallZoneDepth = 4.0f;
/// Wider than any view of the row, in world units.
constexpr float kFallZoneWidth = 200.0f;
/// The Infinite-mode recycling zone, centred `kCameraLead` right of the character: it
/// reaches 8 units behind the character, beyond where a full-power jump into a gap falls
/// (about 6 units on), so the platform a character falls from is still there to respawn
/// on; and it is tall enough for every platform height of the row.
constexpr Vec2 kRecyclingZoneSize{2.0f * (8.0f + kCameraLead), 4.0f};
/// How far below the camera the far and near layers' centres sit: less than their pictures'
/// heights (7 and 10), or the layers' wrap would lift them to the camera. The near layer's
/// ground reaches below the view.
constexpr float kFarLayerBelowCamera = 3.3f;
constexpr float kNearLayerBelowCamera = 7.0f;
/// Far layers follow the camera most (they seem distant), near layers less.
constexpr float kFarFollow = 0.8f;
constexpr float kNearFollow = 0.5f;
/// Width of one tile of a parallax layer: its picture's width in world units.
constexpr float kLayerTileWidth = 10.8f;

void addClouds(World& world, Transform& tile, int environment) {
    struct Cloud {
        const char* art;
        Vec3 at;
        Vec2 size;
    };
    const char* small = environment == 1 ? "cloud_snow" : environment == 2 ? "smoke_0" : "cloud_1";
    const char* large = environment == 1 ? "cloud_snow" : environment == 2 ? "smoke_0" : "cloud_0";
    const Cloud clouds[] = {{large, {-3.4f, 5.6f, 0.0f}, {2.4f, 1.2f}},
                            {small, {0.6f, 6.8f, 0.0f}, {1.8f, 0.9f}},
                            {large, {3.6f, 5.0f, 0.0f}, {2.0f, 1.0f}}};
    int count = 0;
    for (const Cloud& cloud : clouds) {
        prefab_parts::spriteChild(world, tile, "Cloud" + std::to_string(count++), cloud.art,
                                  cloud.at, cloud.size, -40);
    }
}

/// A layer that scrolls behind the row: three tiles of its picture, so the wrap of the
/// parallax component never shows an edge.
void parallaxLayer(World& world, Transform& environment, const std::string& name,
                   const std::string& art, float y, float follow, int order, int cloudsOf) {
    GameObject& layer = world.createObject(name, &environment);
    layer.transform().setPosition({0.0f, y, 0.0f});
    auto& renderer = layer.addComponent<SpriteRenderer>();
    renderer.sprite = world.system<ArtLibrary>().sprite(art);
    renderer.sortingOrder = order;
    layer.addComponent<BackgroundParallax>().setParallaxMultiplyer({follow, 0.0f});
    for (const float side : {-kLayerTileWidth, kLayerTileWidth}) {
        GameObject& copy =
            world.createObject(side < 0.0f ? "LeftTile" : "RightTile", &layer.transform());
        copy.transform().setLocalPosition({side, 0.0f, 0.0f});
        auto& picture = copy.addComponent<SpriteRenderer>();
        picture.sprite = renderer.sprite;
        picture.sortingOrder = order;
        if (cloudsOf >= 0) {
            addClouds(world, copy.transform(), cloudsOf);
        }
    }
    if (cloudsOf >= 0) {
        addClouds(world, layer.transform(), cloudsOf);
    }
}

CameraFollow& buildCamera(World& world, const GameContent& content, SceneHandler& run) {
    GameObject& cameraObject = world.createObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setPosition(
        {content.player.position.x + kCameraLead, content.camera.height, kCameraZ});
    auto& camera = cameraObject.addComponent<Camera>();
    camera.orthographicSize = content.camera.size;
    run.cam = camera;

    auto& follower = cameraObject.addComponent<CameraFollow>();
    const auto spawnPoint = [&](const char* name, Vec3 at) {
        GameObject& point = world.createObject(name, &cameraObject.transform());
        point.transform().setLocalPosition(at);
        return Ref<GameObject>(point);
    };
    // In the camera's upper right, where they show at once: the bird flies left over the
    // character and drops its egg near it; snowballs are thrown in an arc from the right,
    // fireballs rain down from the top.
    follower.birdSpawnPosition = spawnPoint("BirdSpawnPoint", kBirdSpawn);
    follower.SnowBallSpawnPosition = spawnPoint("SnowBallSpawnPoint", kSnowBallSpawn);
    follower.FireBallSpawnPosition = spawnPoint("FireBallSpawnPoint", kFireBallSpawn);
    follower.BirdPrefab = makeBirdPrefab();
    follower.SnowBallPrefab = makeSnowBallPrefab();
    follower.FireBallPrefab = makeFireBallPrefab();
    return follower;
}

}  // namespace

SceneHandler& buildRunController(World& world, const GameContent& content) {
    GameObject& controller = world.createObject("SceneHandler");
    auto& run = controller.addComponent<SceneHandler>();
    auto& levels = controller.addComponent<LevelHandler>();
    auto& spawner = controller.addComponent<PlatformSpawner>();
    run.levelHandler = levels;
    run.platformSpawner = spawner;
    run.playerPosition = content.player.position;
    for (int character = 0; character < kCharacterCount; ++character) {
        run.playerPrefabs.push_back(makeCharacterPrefab(character));
    }
    auto purchases = std::make_shared<PlayerPurchasingInfo>();
    for (int character = 0; character < kCharacterCount; ++character) {
        const CharacterPrice& price = content.characterPrices[static_cast<std::size_t>(character)];
        purchases->playersInfo.push_back({character == 0, price.adsToUnlock, 0});
    }
    run.playersInfo = purchases;

    CameraFollow& follower = buildCamera(world, content, run);
    const float viewHeight = 2.0f * content.camera.size;
    GameObject& backdrop = world.createObject("Backdrop", &follower.transform());
    backdrop.transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    auto& picture = backdrop.addComponent<SpriteRenderer>();
    picture.size = {viewHeight * kBackdropAspect, viewHeight};
    picture.sortingOrder = -100;

    const ArtLibrary& art = world.system<ArtLibrary>();
    spawner.numberOfPlatformsAccToLevelNum = content.numberOfPlatformsAccToLevelNum;
    spawner.minDistance = content.layout.minDistance;
    spawner.maxDistance = content.layout.maxDistance;
    spawner.initialPlatformPosition = {content.layout.initialPlatformX, content.layout.rowHeight,
                                       0.0f};
    spawner.BG = picture;
    spawner.shieldPrefab = makeShieldFloor();
    const float bottom = content.camera.height - content.camera.size;
    for (int environment = 0; environment < kEnvironmentCount; ++environment) {
        const std::string env(prefab_parts::environmentName(environment));
        spawner.allPlatforms.push_back(makeRegularPlatforms(environment, content));
        spawner.initialPlatform.push_back(makeInitialPlatform(environment));
        spawner.lastPlatform.push_back(makeFinalPlatform(environment));
        spawner.environmentBG.push_back(art.sprite("bg_" + env, picture.size));

        GameObject& layers = world.createObject("Environment" + std::to_string(environment));
        parallaxLayer(world, layers.transform(), "FarLayer", "layer_far_" + env,
                      content.camera.height - kFarLayerBelowCamera, kFarFollow, -60, environment);
        parallaxLayer(world, layers.transform(), "NearLayer", "layer_near_" + env,
                      content.camera.height - kNearLayerBelowCamera, kNearFollow, -50, -1);
        layers.setActive(false);
        spawner.cloudsForEnvironments[static_cast<std::size_t>(environment)] = layers;
    }
    picture.sprite = spawner.environmentBG[0];
    spawner.platformParent = world.createObject("Platforms").transform();

    // The fall zone travels with the camera, so an endless run has it under every gap.
    GameObject& fall = world.createObject("FallZone", &follower.transform());
    fall.setTag("fall");
    fall.setLayer(layers::kZone);
    fall.transform().setPosition(
        {follower.transform().position().x, bottom - kFallZoneDepth, 0.0f});
    prefab_parts::addBox(fall, {kFallZoneWidth, 2.0f}, {}, true);

    spawner.collectablesForInfiniteMode = makeInfiniteCollectables();
    run.ColliderForInfiniteMode = makeInfiniteRecyclingZone(
        {content.player.position.x + kCameraLead, content.layout.rowHeight, 0.0f},
        kRecyclingZoneSize);
    return run;
}

}  // namespace leap
