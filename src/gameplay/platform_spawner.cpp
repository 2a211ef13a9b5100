#include "gameplay/platform_spawner.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <limits>
#include <string>

#include "core/level_handler.hpp"
#include "gameplay/camera_follow.hpp"
#include "gameplay/platform_handler.hpp"
#include "gameplay/scene_handler.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/random.hpp"
#include "platform/engine/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace leap {

namespace {

/// Height of the initial and final platforms, in world units.
constexpr float kEndPlatformY = -4.0f;

/// The gap band between neighbouring platforms and the row height of regular platforms,
/// in world units, of the levels up to `lastLevel`.
struct LevelBand {
    int lastLevel = 0;
    float minGap = 0.0f;
    float maxGap = 0.0f;
    float rowY = 0.0f;
};
/// Levels 1–14; later levels keep what the spawner's fields hold.
constexpr std::array kEarlyLevelBands{
    LevelBand{4, 3.2f, 3.5f, -4.7f},   LevelBand{5, 3.4f, 3.6f, -4.7f},
    LevelBand{8, 3.4f, 3.7f, -4.5f},   LevelBand{12, 3.6f, 4.0f, -4.5f},
    LevelBand{14, 3.8f, 4.2f, -4.25f},
};

/// Past the count table, a level draws base, base + 1 or base + 2 regular platforms.
struct DrawnCount {
    int lastLevel = 0;
    int base = 0;
    /// The base of every fifth level (one with hazards, from level 10 on).
    int fifthLevelBase = 0;
};
constexpr std::array kDrawnCounts{DrawnCount{40, 9, 6},
                                  DrawnCount{std::numeric_limits<int>::max(), 12, 9}};
constexpr int kDrawnCountChoices = 3;

/// Regular platforms are scaled to 1.5 on levels 1–4 and 0.1 less every 5 levels, up to
/// level 25; later ones keep their template's scale.
constexpr float kLargestPlatformScale = 1.5f;
constexpr int kLevelsPerScaleStep = 5;
constexpr float kScaleStepsPerUnit = 10.0f;
constexpr int kLastScaledLevel = 25;

/// The template that stands lower on early levels, and how much lower, in world units, up
/// to `lastLevel`.
constexpr std::size_t kLoweredTemplate = 2;
struct Lowering {
    int lastLevel = 0;
    float depth = 0.0f;
};
constexpr std::array kTemplateLowering{Lowering{9, 1.0f}, Lowering{14, 0.75f}, Lowering{19, 0.5f}};

/// The gap before the final platform: fixed on the first levels, later drawn between the
/// band's min plus `kFinalGapMinExtra` and its max plus `kFinalGapMaxExtra`.
constexpr int kLastFixedFinalGapLevel = 2;
constexpr float kFixedFinalGap = 6.0f;
constexpr float kFinalGapMinExtra = 2.0f;
constexpr float kFinalGapMaxExtra = 1.0f;

/// The start of an Infinite run: this many platforms of the first template at this scale,
/// this far apart, at this height.
constexpr int kInfiniteStartPlatforms = 5;
constexpr float kInfiniteStartScale = 1.5f;
constexpr float kInfiniteStartMinGap = 3.0f;
constexpr float kInfiniteStartMaxGap = 3.2f;
constexpr float kInfiniteRowY = -4.7f;
/// The first collectable comes on the 5th or 6th new platform, later ones every 7th to 11th
/// (draws of `Random::range` over first … last − 1).
constexpr int kFirstCollectableFrom = 5;
constexpr int kFirstCollectableUntil = 7;
constexpr int kCollectableFrom = 7;
constexpr int kCollectableUntil = 12;
/// The last collectable template has this many extra chances in the draw.
constexpr int kLastCollectableExtraChances = 3;

/// The gap band of Infinite-mode difficulty classes 1 to 5 (and beyond); class 0 or less
/// keeps the spawner's band.
struct ClassBand {
    float minGap = 0.0f;
    float maxGap = 0.0f;
};
constexpr std::array kInfiniteClassBands{ClassBand{3.0f, 3.2f}, ClassBand{3.4f, 3.6f},
                                         ClassBand{3.4f, 3.7f}, ClassBand{3.6f, 4.0f},
                                         ClassBand{3.8f, 4.2f}};

/// How far the lowered template stands lower in Infinite mode, by difficulty class: from
/// class 3 (where it can first be drawn) to `lastClass`.
struct ClassLowering {
    int lastClass = 0;
    float depth = 0.0f;
};
constexpr std::array kInfiniteLowering{ClassLowering{4, 0.75f}, ClassLowering{6, 0.5f}};

/// Infinite-mode platforms shrink from 1.5 by 0.1 every 40 units of distance, down to 1.0 at
/// 200; further on they keep their template's scale.
constexpr int kDistancePerScaleStep = 40;
constexpr int kLastScaledDistance = 200;

/// Airborne hazards come on every fifth level after the tutorials.
constexpr int kHazardLevelInterval = 5;
constexpr int kLastLevelWithoutHazards = 5;

const LevelBand* earlyBandOf(int level) {
    for (const LevelBand& band : kEarlyLevelBands) {
        if (level <= band.lastLevel) {
            return &band;
        }
    }
    return nullptr;
}

int platformCountForLevel(const std::vector<int>& table, int level, Random& random) {
    if (level >= 0 && static_cast<std::size_t>(level) < table.size()) {
        return table[static_cast<std::size_t>(level)];
    }
    const auto drawn = std::ranges::find_if(
        kDrawnCounts, [level](const DrawnCount& count) { return level <= count.lastLevel; });
    const int base = level % kHazardLevelInterval == 0 ? drawn->fifthLevelBase : drawn->base;
    return random.range(base, base + kDrawnCountChoices);
}

float platformScaleOf(int level) {
    const int steps = level / kLevelsPerScaleStep;  // whole steps only
    return kLargestPlatformScale - static_cast<float>(steps) / kScaleStepsPerUnit;
}

/// How far the lowered template stands lower on `level`; 0 when it does not.
float loweringOf(int level) {
    for (const Lowering& lowering : kTemplateLowering) {
        if (level <= lowering.lastLevel) {
            return lowering.depth;
        }
    }
    return 0.0f;
}

/// Keeps a child of a platform at its on-screen size when the platform is rescaled.
void keepSizeOnScreen(Transform* child, const GameObject& platform) {
    const float platformScale = platform.transform().localScale().x;
    if (child == nullptr || platformScale == 0.0f) {
        return;
    }
    const Vec3 scale = child->localScale();
    child->setLocalScale({scale.x / platformScale, scale.y / platformScale, 1.0f});
}

/// Keeps a platform's "coin" child at its on-screen size when the platform is rescaled.
void rescaleCoin(GameObject& platform) {
    keepSizeOnScreen(platform.transform().find("coin"), platform);
}

const ClassBand* infiniteBandOf(int difficultyClass) {
    if (difficultyClass <= 0) {
        return nullptr;
    }
    const auto last = static_cast<std::size_t>(kInfiniteClassBands.size() - 1);
    return &kInfiniteClassBands[std::min(static_cast<std::size_t>(difficultyClass - 1), last)];
}

float infiniteLoweringOf(int difficultyClass) {
    for (const ClassLowering& lowering : kInfiniteLowering) {
        if (difficultyClass <= lowering.lastClass) {
            return lowering.depth;
        }
    }
    return 0.0f;
}

}  // namespace

void PlatformSpawner::spawnPlatformForLevel() {
    const std::size_t environment = static_cast<std::size_t>(environmentNumber);
    if (environmentNumber < 0 || environment >= allPlatforms.size() ||
        environment >= initialPlatform.size() || environment >= lastPlatform.size() ||
        allPlatforms[environment].allPlatforms.empty()) {
        logWarning("run: no platform templates for environment " +
                   std::to_string(environmentNumber) + "; nothing laid out");
        return;
    }
    const Ref<LevelHandler> levels = SceneHandler::Instance(world()).levelHandler;
    if (!levels) {
        logWarning("run: the run controller has no level holder; nothing laid out");
        return;
    }
    const int level = levels->levelNumber;

    showBackdrop(environment, true);
    spawnShieldFloor();
    if (!spawnInitialPlatform(environment)) {
        return;
    }
    const int count =
        platformCountForLevel(numberOfPlatformsAccToLevelNum, level, world().random());
    if (const LevelBand* band = earlyBandOf(level)) {
        minDistance = band->minGap;
        maxDistance = band->maxGap;
        initialPlatformPosition.y = band->rowY;
    }
    for (int i = 0; i < count; ++i) {
        spawnRegularPlatform(environment, level, levels->DifficultyNumber);
    }
    const float finalGap = level <= kLastFixedFinalGapLevel
                               ? kFixedFinalGap
                               : world().random().range(minDistance + kFinalGapMinExtra,
                                                        maxDistance + kFinalGapMaxExtra);
    startHazardsOfLevel(level);

    const Prefab& last = lastPlatform[environment];
    if (!last) {
        logWarning("run: no final platform template for environment " +
                   std::to_string(environmentNumber));
        return;
    }
    appendPlatform(last, finalGap, kEndPlatformY);
}

void PlatformSpawner::spawnPlatformForInifiniteMode() {
    const std::size_t environment = static_cast<std::size_t>(environmentNumber);
    if (environmentNumber < 0 || environment >= allPlatforms.size() ||
        environment >= initialPlatform.size() || allPlatforms[environment].allPlatforms.empty() ||
        !allPlatforms[environment].allPlatforms[0]) {
        logWarning("run: no Infinite-mode platform templates for environment " +
                   std::to_string(environmentNumber) + "; nothing laid out");
        return;
    }
    showBackdrop(environment, true);
    spawnShieldFloor();
    platformSpawnCountForCollectables =
        world().random().range(kFirstCollectableFrom, kFirstCollectableUntil);
    if (!spawnInitialPlatform(environment)) {
        return;
    }
    initialPlatformPosition.y = kInfiniteRowY;
    minDistance = kInfiniteStartMinGap;
    maxDistance = kInfiniteStartMaxGap;
    const Prefab& first = allPlatforms[environment].allPlatforms[0];
    for (int i = 0; i < kInfiniteStartPlatforms; ++i) {
        const float gap = world().random().range(kInfiniteStartMinGap, kInfiniteStartMaxGap);
        GameObject& platform = appendPlatform(first, gap, kInfiniteRowY);
        platform.transform().setLocalScale({kInfiniteStartScale, kInfiniteStartScale, 1.0f});
        rescaleCoin(platform);
    }
}

void PlatformSpawner::spawnNewPlatformForInfiniteMode(int difficultyLevel) {
    const std::size_t environment = static_cast<std::size_t>(environmentNumber);
    if (environmentNumber < 0 || environment >= allPlatforms.size() ||
        allPlatforms[environment].allPlatforms.empty() || !previousPlatform) {
        logWarning("run: no Infinite-mode row to extend in environment " +
                   std::to_string(environmentNumber) + "; no platform appended");
        return;
    }
    const Prefab* collectable = nextCollectable();
    std::erase_if(allSpawnedPlatforms, [](const Ref<GameObject>& spawned) { return !spawned; });
    if (const ClassBand* band = infiniteBandOf(difficultyLevel)) {
        minDistance = band->minGap;
        maxDistance = band->maxGap;
    }
    const float gap = world().random().range(minDistance, maxDistance);
    const std::vector<Prefab>& templates = allPlatforms[environment].allPlatforms;
    const std::size_t index = drawTemplateIndex(templates, difficultyLevel);
    if (!templates[index]) {
        logWarning("run: platform template " + std::to_string(index) +
                   " is empty; platform skipped");
        return;
    }
    GameObject& platform = appendPlatform(templates[index], gap, initialPlatformPosition.y);
    Transform* pickup = collectable != nullptr ? placeCollectable(platform, *collectable) : nullptr;
    if (index == kLoweredTemplate) {
        platform.transform().translate({0.0f, -infiniteLoweringOf(difficultyLevel), 0.0f});
    }
    const int distance = SceneHandler::Instance(world()).distanceCovered;
    if (distance <= kLastScaledDistance) {
        const int steps = distance / kDistancePerScaleStep;  // whole steps only
        const float scale = kLargestPlatformScale - static_cast<float>(steps) / kScaleStepsPerUnit;
        platform.transform().setLocalScale({scale, scale, 1.0f});
    }
    rescaleCoin(platform);
    keepSizeOnScreen(pickup, platform);
}

const Prefab* PlatformSpawner::nextCollectable() {
    const int left = platformSpawnCountForCollectables;
    platformSpawnCountForCollectables = left - 1;
    if (left != 1) {
        return nullptr;
    }
    platformSpawnCountForCollectables = world().random().range(kCollectableFrom, kCollectableUntil);
    if (collectablesForInfiniteMode.empty()) {
        return nullptr;
    }
    const int count = static_cast<int>(collectablesForInfiniteMode.size());
    const int drawn = world().random().range(0, count + kLastCollectableExtraChances);
    return &collectablesForInfiniteMode[static_cast<std::size_t>(std::min(drawn, count - 1))];
}

Transform* PlatformSpawner::placeCollectable(GameObject& platform, const Prefab& collectable) {
    if (!collectable) {
        return nullptr;
    }
    const auto* handler = platform.getComponent<platformHandler>();
    Transform* marker = handler != nullptr && handler->playerSpawnPosition
                            ? handler->playerSpawnPosition.get()
                            : &platform.transform();
    GameObject& pickup = world().instantiate(collectable, marker);
    if (Transform* coin = platform.transform().find("coin")) {
        destroy(coin->gameObject());
    }
    return &pickup.transform();
}

void PlatformSpawner::showBackdrop(std::size_t environment, bool withClouds) {
    if (BG && environment < environmentBG.size()) {
        BG->sprite = environmentBG[environment];
    }
    for (const Ref<GameObject>& clouds : cloudsForEnvironments) {
        if (clouds) {
            clouds->setActive(false);
        }
    }
    if (withClouds && environment < cloudsForEnvironments.size() &&
        cloudsForEnvironments[environment]) {
        cloudsForEnvironments[environment]->setActive(true);
    }
}

void PlatformSpawner::spawnShieldFloor() {
    if (!shieldPrefab) {
        logWarning("run: no shield floor template; the shield powerup will show no floor");
        return;
    }
    GameObject& shield = world().instantiate(shieldPrefab, platformParent.get());
    allSpawnedPlatforms.emplace_back(shield);
    shield.setActive(false);
    shieldPowerUp = shield;
}

bool PlatformSpawner::spawnInitialPlatform(std::size_t environment) {
    const Prefab& first = initialPlatform[environment];
    if (!first) {
        logWarning("run: no initial platform template for environment " +
                   std::to_string(environmentNumber) + "; nothing laid out");
        return false;
    }
    GameObject& initial =
        instantiate(first, {initialPlatformPosition.x, kEndPlatformY, initialPlatformPosition.z},
                    0.0f, platformParent.get());
    previousPlatform = initial;
    allSpawnedPlatforms.emplace_back(initial);
    return true;
}

void PlatformSpawner::spawnRegularPlatform(std::size_t environment, int level, int difficulty) {
    const float gap = world().random().range(minDistance, maxDistance);
    const std::vector<Prefab>& templates = allPlatforms[environment].allPlatforms;
    const std::size_t index = drawTemplateIndex(templates, difficulty);
    if (!templates[index]) {
        logWarning("run: platform template " + std::to_string(index) +
                   " is empty; platform skipped");
        return;
    }
    GameObject& platform = appendPlatform(templates[index], gap, initialPlatformPosition.y);
    const float scale = platformScaleOf(level);
    const float lowering = index == kLoweredTemplate ? loweringOf(level) : 0.0f;
    if (lowering > 0.0f) {
        platform.transform().translate({0.0f, -lowering, 0.0f});
        platform.transform().setLocalScale({scale, scale, 1.0f});
    } else if (level <= kLastScaledLevel) {
        platform.transform().setLocalScale({scale, scale, 1.0f});
    }
    rescaleCoin(platform);
}

std::size_t PlatformSpawner::drawTemplateIndex(const std::vector<Prefab>& templates,
                                               int difficulty) {
    // Uniform below the smaller of the two, as drawing below `difficulty` again until an
    // index has a template would be, in one draw however high the difficulty.
    const int count =
        static_cast<int>(std::min<std::size_t>(templates.size(), std::numeric_limits<int>::max()));
    return static_cast<std::size_t>(world().random().range(0, std::min(difficulty, count)));
}

GameObject& PlatformSpawner::appendPlatform(const Prefab& prefab, float gap, float y) {
    assert(prefab && previousPlatform);
    const float x = previousPlatform->transform().position().x + gap;
    GameObject& platform = instantiate(prefab, {x, y, 0.0f}, 0.0f, platformParent.get());
    previousPlatform = platform;
    allSpawnedPlatforms.emplace_back(platform);
    return platform;
}

void PlatformSpawner::startHazardsOfLevel(int level) {
    if (level <= kLastLevelWithoutHazards || level % kHazardLevelInterval != 0) {
        return;
    }
    const Ref<Camera>& cam = SceneHandler::Instance(world()).cam;
    CameraFollow* follower = cam ? cam->getComponent<CameraFollow>() : nullptr;
    if (follower == nullptr) {
        logWarning("run: no camera follower; the hazards of level " + std::to_string(level) +
                   " do not start");
        return;
    }
    spawnHurdleForEnvironment(*follower, environmentNumber);
}

void PlatformSpawner::clearAllPlatforms() {
    showBackdrop(0, false);
    for (const Ref<GameObject>& spawned : allSpawnedPlatforms) {
        if (spawned) {
            destroy(*spawned);
        }
    }
    allSpawnedPlatforms.clear();
}

}  // namespace leap
