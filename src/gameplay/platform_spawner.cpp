#include "gameplay/platform_spawner.hpp"

#include <cstddef>
#include <string>

#include "core/level_handler.hpp"
#include "gameplay/camera_follow.hpp"
#include "gameplay/scene_handler.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/random.hpp"
#include "platform/engine/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace leap {

namespace {

/// Height of the initial and final platforms.
constexpr float kEndPlatformY = -4.0f;

struct LevelBand {
    float minGap = 0.0f;
    float maxGap = 0.0f;
    float rowY = 0.0f;
};

/// Gap band and row height of levels 1–14; later levels keep what the fields hold.
bool bandForLevel(int level, LevelBand& band) {
    if (level <= 4) {
        band = {3.2f, 3.5f, -4.7f};
    } else if (level == 5) {
        band = {3.4f, 3.6f, -4.7f};
    } else if (level <= 8) {
        band = {3.4f, 3.7f, -4.5f};
    } else if (level <= 12) {
        band = {3.6f, 4.0f, -4.5f};
    } else if (level <= 14) {
        band = {3.8f, 4.2f, -4.25f};
    } else {
        return false;
    }
    return true;
}

int platformCountForLevel(const std::vector<int>& table, int level) {
    if (level >= 0 && static_cast<std::size_t>(level) < table.size()) {
        return table[static_cast<std::size_t>(level)];
    }
    const bool fifth = level % 5 == 0;
    const int base = level <= 40 ? (fifth ? 6 : 9) : (fifth ? 9 : 12);
    return Random::range(base, base + 3);
}

/// How far a template-2 platform is lowered on early levels; 0 when it is not.
float loweringForTemplate2(int level) {
    if (level <= 9) {
        return 1.0f;
    }
    if (level <= 14) {
        return 0.75f;
    }
    if (level <= 19) {
        return 0.5f;
    }
    return 0.0f;
}

/// Keeps a platform's "coin" child at its on-screen size when the platform is rescaled.
void rescaleCoin(GameObject& platform) {
    Transform* coin = platform.transform().find("coin");
    if (coin == nullptr) {
        return;
    }
    const float platformScale = platform.transform().localScale().x;
    if (platformScale == 0.0f) {
        return;
    }
    const Vec3 scale = coin->localScale();
    coin->setLocalScale({scale.x / platformScale, scale.y / platformScale, 1.0f});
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
    const Ref<LevelHandler> levels = SceneHandler::Instance().levelHandler;
    if (!levels) {
        logWarning("run: the run controller has no level holder; nothing laid out");
        return;
    }
    const int level = levels->levelNumber;
    const int difficulty = levels->DifficultyNumber;
    Transform* parent = platformParent.get();

    if (BG && environment < environmentBG.size()) {
        BG->sprite = environmentBG[environment];
    }
    for (const Ref<GameObject>& clouds : cloudsForEnvironments) {
        if (clouds) {
            clouds->setActive(false);
        }
    }
    if (environment < cloudsForEnvironments.size() && cloudsForEnvironments[environment]) {
        cloudsForEnvironments[environment]->setActive(true);
    }

    if (shieldPrefab) {
        GameObject& shield = world().instantiate(shieldPrefab, parent);
        allSpawnedPlatforms.emplace_back(shield);
        shield.setActive(false);
        shieldPowerUp = shield;
    } else {
        logWarning("run: no shield floor template; the shield powerup will show no floor");
    }

    const Prefab& first = initialPlatform[environment];
    if (!first) {
        logWarning("run: no initial platform template for environment " +
                   std::to_string(environmentNumber) + "; nothing laid out");
        return;
    }
    GameObject& initial = instantiate(
        first, {initialPlatformPosition.x, kEndPlatformY, initialPlatformPosition.z}, 0.0f, parent);
    previousPlatform = initial;
    allSpawnedPlatforms.emplace_back(initial);

    const int count = platformCountForLevel(numberOfPlatformsAccToLevelNum, level);
    LevelBand band{minDistance, maxDistance, initialPlatformPosition.y};
    if (bandForLevel(level, band)) {
        minDistance = band.minGap;
        maxDistance = band.maxGap;
        initialPlatformPosition.y = band.rowY;
    }

    const std::vector<Prefab>& templates = allPlatforms[environment].allPlatforms;
    const float scale = 1.5f - static_cast<float>(level / 5) / 10.0f;
    for (int i = 0; i < count; ++i) {
        const float gap = Random::range(band.minGap, band.maxGap);
        int index = 0;
        do {
            index = Random::range(0, difficulty);
        } while (static_cast<std::size_t>(index) >= templates.size());
        const Prefab& chosen = templates[static_cast<std::size_t>(index)];
        if (!chosen) {
            logWarning("run: platform template " + std::to_string(index) +
                       " is empty; platform skipped");
            continue;
        }
        const float x = previousPlatform->transform().position().x + gap;
        GameObject& platform = instantiate(chosen, {x, band.rowY, 0.0f}, 0.0f, parent);
        const float lowering = index == 2 ? loweringForTemplate2(level) : 0.0f;
        if (lowering > 0.0f) {
            platform.transform().translate({0.0f, -lowering, 0.0f});
            platform.transform().setLocalScale({scale, scale, 1.0f});
        } else if (level <= 25) {
            platform.transform().setLocalScale({scale, scale, 1.0f});
        }
        rescaleCoin(platform);
        previousPlatform = platform;
        allSpawnedPlatforms.emplace_back(platform);
    }

    const float finalGap =
        level <= 2 ? 6.0f : Random::range(minDistance + 2.0f, maxDistance + 1.0f);

    if (level > 5 && level % 5 == 0) {
        CameraFollow* follower = SceneHandler::Instance().cam
                                     ? SceneHandler::Instance().cam->getComponent<CameraFollow>()
                                     : nullptr;
        if (follower != nullptr) {
            spawnHurdleForEnvironment(*follower, environmentNumber);
        } else {
            logWarning("run: no camera follower; the hazards of level " + std::to_string(level) +
                       " do not start");
        }
    }

    const Prefab& last = lastPlatform[environment];
    if (!last) {
        logWarning("run: no final platform template for environment " +
                   std::to_string(environmentNumber));
        return;
    }
    GameObject& finalPlatform = instantiate(
        last, {previousPlatform->transform().position().x + finalGap, kEndPlatformY, 0.0f}, 0.0f,
        parent);
    previousPlatform = finalPlatform;
    allSpawnedPlatforms.emplace_back(finalPlatform);
}

void PlatformSpawner::clearAllPlatforms() {
    if (BG && !environmentBG.empty()) {
        BG->sprite = environmentBG[0];
    }
    for (const Ref<GameObject>& clouds : cloudsForEnvironments) {
        if (clouds) {
            clouds->setActive(false);
        }
    }
    for (const Ref<GameObject>& spawned : allSpawnedPlatforms) {
        if (spawned) {
            destroy(*spawned);
        }
    }
    allSpawnedPlatforms.clear();
}

}  // namespace leap
