#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gameplay/run_scene.hpp"

namespace leap::testing {
namespace {

constexpr float kTolerance = 1e-4f;

struct LayoutCase {
    int level;
    int minCount;
    int maxCount;
    /// Levels that keep the spawner's current band and height set `fromFields`; the others
    /// give the band and height they store.
    bool fromFields;
    float minGap;
    float maxGap;
    float rowY;
    /// Scale of regular platforms; 0 when they keep the template's own scale.
    float scale;
    /// How far a template-2 platform is lowered.
    float lowering;
    bool hazard;
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << "Level" << c.level;
}

std::vector<GameObject*> regularPlatforms(const PlatformSpawner& spawner) {
    std::vector<GameObject*> found;
    for (const Ref<GameObject>& spawned : spawner.allSpawnedPlatforms) {
        if (spawned && spawned->name().size() == 2 && spawned->name()[0] == 'P') {
            found.push_back(spawned.get());
        }
    }
    return found;
}

class LevelLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LevelLayout, PlacesCountHeightGapsAndScaleOfTheLevel) {
    const LayoutCase& c = GetParam();
    RunScene scene;
    scene.storeLevel(c.level);
    scene.run->isGamePlay = true;
    const float fieldMin = scene.spawner->minDistance;
    const float fieldMax = scene.spawner->maxDistance;
    const float fieldY = scene.spawner->initialPlatformPosition.y;
    const float minGap = c.fromFields ? fieldMin : c.minGap;
    const float maxGap = c.fromFields ? fieldMax : c.maxGap;
    const float rowY = c.fromFields ? fieldY : c.rowY;
    const int difficulty = scene.levels->DifficultyNumber;

    bool sawTemplate2 = false;
    // Lay the level out again until a template-2 platform has been placed, where the
    // difficulty class allows one, so its correction is checked too.
    for (int attempt = 0; attempt < 8 && !sawTemplate2; ++attempt) {
        scene.spawner->clearAllPlatforms();
        scene.step();
        scene.spawner->spawnPlatformForLevel();
        const auto& all = scene.spawner->allSpawnedPlatforms;
        ASSERT_GE(all.size(), 3u);
        EXPECT_EQ(all.front()->name(), "Shield");
        EXPECT_FALSE(all.front()->activeSelf());
        GameObject& initial = *all[1];
        EXPECT_EQ(initial.name(), "InitialPlatform");
        EXPECT_FLOAT_EQ(initial.transform().position().y, -4.0f);
        EXPECT_FLOAT_EQ(initial.transform().position().x, 0.0f);

        const std::vector<GameObject*> regular = regularPlatforms(*scene.spawner);
        EXPECT_GE(static_cast<int>(regular.size()), c.minCount);
        EXPECT_LE(static_cast<int>(regular.size()), c.maxCount);
        float previousX = initial.transform().position().x;
        for (GameObject* platform : regular) {
            const int t = platform->name()[1] - '0';
            EXPECT_LT(t, difficulty) << "level " << c.level;
            const Vec3 at = platform->transform().position();
            const float gap = at.x - previousX;
            EXPECT_GE(gap, minGap - kTolerance);
            EXPECT_LE(gap, maxGap + kTolerance);
            const bool lowered = t == 2 && c.lowering > 0.0f;
            sawTemplate2 = sawTemplate2 || t == 2;
            EXPECT_NEAR(at.y, rowY - (lowered ? c.lowering : 0.0f), kTolerance) << "t=" << t;
            const float expectedScale = c.scale > 0.0f ? c.scale : 1.0f;
            EXPECT_NEAR(platform->transform().localScale().x, expectedScale, kTolerance);
            EXPECT_NEAR(platform->transform().localScale().y, expectedScale, kTolerance);
            const Transform* coin = platform->transform().find("coin");
            ASSERT_NE(coin, nullptr);
            EXPECT_NEAR(coin->localScale().x, kCoinScale / expectedScale, kTolerance);
            EXPECT_NEAR(coin->localScale().y, kCoinScale / expectedScale, kTolerance);
            previousX = at.x;
        }

        GameObject& last = *all.back();
        EXPECT_EQ(last.name(), "FinalPlatform");
        EXPECT_FLOAT_EQ(last.transform().position().y, -4.0f);
        const float finalGap = last.transform().position().x - previousX;
        if (c.level <= 2) {
            EXPECT_NEAR(finalGap, 6.0f, kTolerance);
        } else {
            const float a = scene.spawner->minDistance + 2.0f;
            const float b = scene.spawner->maxDistance + 1.0f;
            EXPECT_GE(finalGap, std::min(a, b) - kTolerance);
            EXPECT_LE(finalGap, std::max(a, b) + kTolerance);
        }
        if (difficulty <= 2) {
            break;
        }
    }
    if (difficulty > 2) {
        EXPECT_TRUE(sawTemplate2) << "no template-2 platform in eight layouts";
    }
    if (!c.fromFields) {
        EXPECT_FLOAT_EQ(scene.spawner->minDistance, c.minGap);
        EXPECT_FLOAT_EQ(scene.spawner->maxDistance, c.maxGap);
        EXPECT_FLOAT_EQ(scene.spawner->initialPlatformPosition.y, c.rowY);
    }

    // The bird comes 1 s of game time after the layout of a hazard level (basic backdrop).
    scene.step(61);
    EXPECT_EQ(scene.world.findPath("Bird") != nullptr, c.hazard);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelLayout,
    ::testing::Values(LayoutCase{1, 5, 5, false, 3.2f, 3.5f, -4.7f, 1.5f, 1.0f, false},
                      LayoutCase{10, 6, 8, false, 3.6f, 4.0f, -4.5f, 1.3f, 0.75f, true},
                      LayoutCase{26, 9, 11, true, 0, 0, 0, 0.0f, 0.0f, false},
                      LayoutCase{41, 12, 14, true, 0, 0, 0, 0.0f, 0.0f, false},
                      LayoutCase{45, 9, 11, true, 0, 0, 0, 0.0f, 0.0f, true}),
    [](const ::testing::TestParamInfo<LayoutCase>& param) {
        return "Level" + std::to_string(param.param.level);
    });

TEST(PlatformSpawner, LaterLevelsKeepTheBandAndHeightTheLastEarlyLevelLeft) {
    RunScene scene;
    scene.storeLevel(13);
    scene.spawner->spawnPlatformForLevel();
    scene.spawner->clearAllPlatforms();
    scene.storeLevel(16);
    scene.spawner->spawnPlatformForLevel();
    for (GameObject* platform : regularPlatforms(*scene.spawner)) {
        const bool lowered = platform->name() == "P2";
        EXPECT_NEAR(platform->transform().position().y, -4.25f - (lowered ? 0.5f : 0.0f),
                    kTolerance);
        EXPECT_NEAR(platform->transform().localScale().x, 1.2f, kTolerance);
    }
}

TEST(PlatformSpawner, ClearRemovesEverythingAndShowsTheBasicBackdrop) {
    RunScene scene;
    scene.storeLevel(7);
    scene.spawner->environmentNumber = 2;
    scene.spawner->spawnPlatformForLevel();
    EXPECT_EQ(scene.spawner->BG->sprite, scene.backdrops[2]);
    EXPECT_TRUE(scene.spawner->cloudsForEnvironments[2]->activeSelf());
    EXPECT_FALSE(scene.spawner->cloudsForEnvironments[0]->activeSelf());
    std::vector<Ref<GameObject>> spawned = scene.spawner->allSpawnedPlatforms;

    scene.spawner->clearAllPlatforms();
    scene.step();

    EXPECT_TRUE(scene.spawner->allSpawnedPlatforms.empty());
    EXPECT_TRUE(std::none_of(spawned.begin(), spawned.end(),
                             [](const Ref<GameObject>& object) { return bool(object); }));
    EXPECT_EQ(scene.world.findPath("Platforms")->transform().childCount(), 0);
    EXPECT_EQ(scene.spawner->BG->sprite, scene.backdrops[0]);
    for (const Ref<GameObject>& clouds : scene.spawner->cloudsForEnvironments) {
        EXPECT_FALSE(clouds->activeSelf());
    }
}

TEST(PlatformSpawner, ClearSkipsPlatformsAlreadyDestroyed) {
    RunScene scene;
    scene.storeLevel(3);
    scene.spawner->spawnPlatformForLevel();
    destroy(*scene.spawner->allSpawnedPlatforms[2]);
    scene.step();
    scene.spawner->clearAllPlatforms();
    scene.step();
    EXPECT_EQ(scene.world.findPath("Platforms")->transform().childCount(), 0);
}

TEST(PlatformSpawner, MissingTemplatesLayOutNothingAndSayWhy) {
    RunScene scene;
    scene.storeLevel(3);
    scene.spawner->environmentNumber = 5;
    LogCapture log;
    scene.spawner->spawnPlatformForLevel();
    EXPECT_TRUE(scene.spawner->allSpawnedPlatforms.empty());
    EXPECT_TRUE(log.contains("run: no platform templates for environment 5", LogLevel::Warning));
}

}  // namespace
}  // namespace leap::testing
