/*
 * Lays out levels through the platform spawner and measures what was placed: count, gaps, height,
 * scale, coin size, templates and the final platform. LevelLayout puts a table of levels through
 * the same checks; the other tests cover values carried from one level to the next, the template
 * draw, clearing and an environment without templates. Helpers recognise regular platforms by
 * comparing names with the current environment's templates, so the environment must not change
 * between layout and check. A level is stored before it is laid out, and tests that look for
 * removed objects run frames after the clear.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "platform/render/sprite_renderer.hpp"
#include "scenes/prefabs/platform_prefabs.hpp"
#include "support/game_harness.hpp"

namespace leap {
namespace {

// Absorbs float rounding in positions and scales that come from sums and quotients.
constexpr float kTolerance = 1e-4f;

// Expected layout of one level. With fromFields set, the gap and height columns are not read, so
// those cases leave them at 0.
struct LayoutCase {
    int level;
    /// Count range of a level past the content's table of counts; a level the table covers
    /// lays out the table's count.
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
    // Whether a bird should be present 61 frames after the last layout.
    bool hazard;
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << "Level" << c.level;
}

/// Index of the regular-platform template `platform` was made from, or -1 for the others.
int templateIndex(const PlatformSpawner& spawner, const GameObject& platform) {
    // environmentNumber must be a valid index into allPlatforms here. The match is by name, so
    // template names have to differ within an environment.
    const std::vector<Prefab>& templates =
        spawner.allPlatforms[static_cast<std::size_t>(spawner.environmentNumber)].allPlatforms;
    for (std::size_t index = 0; index < templates.size(); ++index) {
        if (templates[index].name() == platform.name()) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

// Keeps the order of the spawner's list, which the layout test relies on when it measures each gap
// from the platform before.
std::vector<GameObject*> regularPlatforms(const PlatformSpawner& spawner) {
    std::vector<GameObject*> found;
    for (const Ref<GameObject>& spawned : spawner.allSpawnedPlatforms) {
        if (spawned && templateIndex(spawner, *spawned) >= 0) {
            found.push_back(spawned.get());
        }
    }
    return found;
}

/// Local scale of the "coin" child in a fresh copy of `platform`'s template; 0 when the
/// template has none.
float templateCoinScale(World& world, const PlatformSpawner& spawner, const GameObject& platform) {
    const std::vector<Prefab>& templates =
        spawner.allPlatforms[static_cast<std::size_t>(spawner.environmentNumber)].allPlatforms;
    // The copy has no parent and is not in the spawner's list, so it does not disturb the counts.
    // The platform must be a regular one: an index of -1 would become a huge subscript.
    GameObject& copy = world.instantiate(
        templates[static_cast<std::size_t>(templateIndex(spawner, platform))], nullptr);
    const Transform* coin = copy.transform().find("coin");
    const float scale = coin != nullptr ? coin->localScale().x : 0.0f;
    world.destroy(copy);
    return scale;
}

class LevelLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LevelLayout, PlacesCountHeightGapsAndScaleOfTheLevel) {
    const LayoutCase& c = GetParam();
    test::GameHarness game;
    game.storeLevel(c.level);
    game.run().isGamePlay = true;
    // Read before the first layout, because a level with its own band and height overwrites these
    // fields.
    const float fieldMin = game.spawner().minDistance;
    const float fieldMax = game.spawner().maxDistance;
    const float fieldY = game.spawner().initialPlatformPosition.y;
    const float minGap = c.fromFields ? fieldMin : c.minGap;
    const float maxGap = c.fromFields ? fieldMax : c.maxGap;
    const float rowY = c.fromFields ? fieldY : c.rowY;
    const int difficulty = game.levels().DifficultyNumber;
    const std::vector<int>& counts = game.spawner().numberOfPlatformsAccToLevelNum;
    // The table is indexed by level number, so a level equal to its size is already past the end
    // and uses the case's own range.
    const bool counted = static_cast<std::size_t>(c.level) < counts.size();
    const int minCount = counted ? counts[static_cast<std::size_t>(c.level)] : c.minCount;
    const int maxCount = counted ? counts[static_cast<std::size_t>(c.level)] : c.maxCount;

    bool sawTemplate2 = false;
    // Lay the level out again until a template-2 platform has been placed, where the
    // difficulty class allows one, so its correction is checked too.
    for (int attempt = 0; attempt < 8 && !sawTemplate2; ++attempt) {
        // Clearing and running a frame first means that the list checked below holds this
        // attempt's layout alone.
        game.spawner().clearAllPlatforms();
        game.frames();
        game.spawner().spawnPlatformForLevel();
        const auto& all = game.spawner().allSpawnedPlatforms;
        // The expected order is the inactive shield floor, the initial platform, the regular ones
        // and the final platform; three entries are the least that the indexing below needs.
        ASSERT_GE(all.size(), 3u);
        EXPECT_EQ(all.front()->name(), game.spawner().shieldPrefab.name());
        EXPECT_FALSE(all.front()->activeSelf());
        GameObject& initial = *all[1];
        EXPECT_EQ(initial.name(), "InitialPlatform");
        EXPECT_FLOAT_EQ(initial.transform().position().y, -4.0f);
        EXPECT_FLOAT_EQ(initial.transform().position().x, game.spawner().initialPlatformPosition.x);

        const std::vector<GameObject*> regular = regularPlatforms(game.spawner());
        EXPECT_GE(static_cast<int>(regular.size()), minCount);
        EXPECT_LE(static_cast<int>(regular.size()), maxCount);
        float previousX = initial.transform().position().x;
        for (GameObject* platform : regular) {
            const int t = templateIndex(game.spawner(), *platform);
            // A difficulty class of N may use templates 0 to N - 1, so template 2 needs class 3 or
            // above.
            EXPECT_LT(t, difficulty) << "level " << c.level;
            const Vec3 at = platform->transform().position();
            const float gap = at.x - previousX;
            EXPECT_GE(gap, minGap - kTolerance);
            EXPECT_LE(gap, maxGap + kTolerance);
            // On level 10 a template-2 platform sits at -4.5 - 0.75 = -5.25 while the others stay
            // at -4.5.
            const bool lowered = t == 2 && c.lowering > 0.0f;
            sawTemplate2 = sawTemplate2 || t == 2;
            EXPECT_NEAR(at.y, rowY - (lowered ? c.lowering : 0.0f), kTolerance) << "t=" << t;
            const float expectedScale = c.scale > 0.0f ? c.scale : 1.0f;
            EXPECT_NEAR(platform->transform().localScale().x, expectedScale, kTolerance);
            EXPECT_NEAR(platform->transform().localScale().y, expectedScale, kTolerance);
            // A template may carry a coin; its copy keeps the coin's size on screen.
            const Transform* coin = platform->transform().find("coin");
            const float coinScale = templateCoinScale(game.world(), game.spawner(), *platform);
            if (coinScale == 0.0f) {
                EXPECT_EQ(coin, nullptr);
            } else {
                ASSERT_NE(coin, nullptr);
                // The coin's local scale is divided by the platform's: at 1.3 a coin of scale s
                // gets s / 1.3, and the parent's 1.3 brings it back to s.
                EXPECT_NEAR(coin->localScale().x, coinScale / expectedScale, kTolerance);
                EXPECT_NEAR(coin->localScale().y, coinScale / expectedScale, kTolerance);
            }
            previousX = at.x;
        }

        GameObject& last = *all.back();
        EXPECT_EQ(last.name(), "FinalPlatform");
        EXPECT_FLOAT_EQ(last.transform().position().y, -4.0f);
        const float finalGap = last.transform().position().x - previousX;
        if (c.level <= 2) {
            EXPECT_NEAR(finalGap, 6.0f, kTolerance);
        } else {
            // The lower field gets 2 and the upper one 1, so a band narrower than 1 turns the ends
            // round: 3.6 and 4.0 give 5.6 and 5.0. Hence the min and max below.
            const float a = game.spawner().minDistance + 2.0f;
            const float b = game.spawner().maxDistance + 1.0f;
            EXPECT_GE(finalGap, std::min(a, b) - kTolerance);
            EXPECT_LE(finalGap, std::max(a, b) + kTolerance);
        }
        // Template 2 cannot occur in these classes, so more attempts would add nothing.
        if (difficulty <= 2) {
            break;
        }
    }
    if (difficulty > 2) {
        EXPECT_TRUE(sawTemplate2) << "no template-2 platform in eight layouts";
    }
    // A level with its own band and height leaves them in the spawner's fields, where a later
    // level can take them over.
    if (!c.fromFields) {
        EXPECT_FLOAT_EQ(game.spawner().minDistance, c.minGap);
        EXPECT_FLOAT_EQ(game.spawner().maxDistance, c.maxGap);
        EXPECT_FLOAT_EQ(game.spawner().initialPlatformPosition.y, c.rowY);
    }

    // The bird comes 1 s of game time after the layout of a hazard level (basic backdrop).
    game.frames(61);
    // Comparing two truth values makes an unexpected bird fail just as a missing one does.
    EXPECT_EQ(game.world().findPath("Bird") != nullptr, c.hazard);
}

// Levels 1, 10 and 26 have a count range of 0 to 0 and so depend on the table of counts covering
// them; 41 and 45 give ranges of their own. A scale of 0 makes the test expect 1.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelLayout,
    ::testing::Values(LayoutCase{1, 0, 0, false, 3.2f, 3.5f, -4.7f, 1.5f, 1.0f, false},
                      LayoutCase{10, 0, 0, false, 3.6f, 4.0f, -4.5f, 1.3f, 0.75f, true},
                      LayoutCase{26, 0, 0, true, 0, 0, 0, 0.0f, 0.0f, false},
                      LayoutCase{41, 12, 14, true, 0, 0, 0, 0.0f, 0.0f, false},
                      LayoutCase{45, 9, 11, true, 0, 0, 0, 0.0f, 0.0f, true}),
    [](const ::testing::TestParamInfo<LayoutCase>& param) {
        return "Level" + std::to_string(param.param.level);
    });

TEST(PlatformSpawner, LaterLevelsKeepTheBandAndHeightTheLastEarlyLevelLeft) {
    test::GameHarness game;
    // Taken before level 13 is laid out, so the comparison below also requires that level to leave
    // the row at its starting height.
    const float rowY = game.spawner().initialPlatformPosition.y;
    game.storeLevel(13);
    game.spawner().spawnPlatformForLevel();
    game.spawner().clearAllPlatforms();
    game.storeLevel(16);
    game.spawner().spawnPlatformForLevel();
    for (GameObject* platform : regularPlatforms(game.spawner())) {
        // Level 16 lowers template 2 by 0.5, so the expected height depends on which template was
        // drawn.
        const bool lowered = templateIndex(game.spawner(), *platform) == 2;
        EXPECT_NEAR(platform->transform().position().y, rowY - (lowered ? 0.5f : 0.0f), kTolerance);
        EXPECT_NEAR(platform->transform().localScale().x, 1.2f, kTolerance);
    }
}

TEST(PlatformSpawner, TheHighestLevelDrawsEveryTemplateAlike) {
    test::GameHarness game;
    // The largest int also lies far past the table of counts, so the layout must cope without a
    // table entry for the level.
    game.storeLevel(std::numeric_limits<int>::max());
    std::array<int, platform_templates::kCount> drawn{};
    int total = 0;
    for (int layout = 0; layout < 40; ++layout) {
        game.spawner().spawnPlatformForLevel();
        for (GameObject* platform : regularPlatforms(game.spawner())) {
            // regularPlatforms returns only objects whose template index is 0 or more, which makes
            // the conversion to an unsigned subscript valid.
            ++drawn[static_cast<std::size_t>(templateIndex(game.spawner(), *platform))];
            ++total;
        }
        game.spawner().clearAllPlatforms();
    }
    // Forty layouts must yield more than 200 platforms, over five each on average; with fewer, the
    // shares below would scatter too widely for the 0.08 tolerance.
    ASSERT_GT(total, 200);
    for (int count : drawn) {
        EXPECT_NEAR(static_cast<double>(count) / total, 1.0 / drawn.size(), 0.08) << count;
    }
}

TEST(PlatformSpawner, ClearRemovesEverythingAndShowsTheBasicBackdrop) {
    test::GameHarness game;
    game.storeLevel(7);
    game.spawner().environmentNumber = 2;
    game.spawner().spawnPlatformForLevel();
    EXPECT_EQ(game.spawner().BG->sprite, game.spawner().environmentBG[2]);
    EXPECT_TRUE(game.spawner().cloudsForEnvironments[2]->activeSelf());
    EXPECT_FALSE(game.spawner().cloudsForEnvironments[0]->activeSelf());
    // Copied because the clear empties the spawner's own list; the copies still tell afterwards
    // whether each object was really destroyed.
    std::vector<Ref<GameObject>> spawned = game.spawner().allSpawnedPlatforms;

    game.spawner().clearAllPlatforms();
    game.frames();

    EXPECT_TRUE(game.spawner().allSpawnedPlatforms.empty());
    EXPECT_TRUE(std::none_of(spawned.begin(), spawned.end(),
                             [](const Ref<GameObject>& object) { return bool(object); }));
    // Looking at the parent also catches a leftover child that the spawner's list no longer
    // mentions.
    EXPECT_EQ(game.world().findPath("Platforms")->transform().childCount(), 0);
    EXPECT_EQ(game.spawner().BG->sprite, game.spawner().environmentBG[0]);
    // The backdrop goes back to entry 0, but the clouds of environment 0 are expected to be hidden
    // like the rest.
    for (const Ref<GameObject>& clouds : game.spawner().cloudsForEnvironments) {
        EXPECT_FALSE(clouds->activeSelf());
    }
}

TEST(PlatformSpawner, ClearSkipsPlatformsAlreadyDestroyed) {
    test::GameHarness game;
    game.storeLevel(3);
    game.spawner().spawnPlatformForLevel();
    // Index 2 is the first entry after the shield floor and the initial platform. The frame that
    // follows lets its reference empty before the clear walks the list.
    game.world().destroy(*game.spawner().allSpawnedPlatforms[2]);
    game.frames();
    game.spawner().clearAllPlatforms();
    game.frames();
    EXPECT_EQ(game.world().findPath("Platforms")->transform().childCount(), 0);
}

TEST(PlatformSpawner, MissingTemplatesLayOutNothingAndSayWhy) {
    test::GameHarness game;
    game.storeLevel(3);
    game.spawner().environmentNumber = 5;
    // The capture has to exist before the layout call, or the warning would be logged unseen.
    LogCapture log;
    game.spawner().spawnPlatformForLevel();
    // An empty list means that the layout stopped before placing even the shield floor or the
    // initial platform.
    EXPECT_TRUE(game.spawner().allSpawnedPlatforms.empty());
    EXPECT_TRUE(log.contains("run: no platform templates for environment 5", LogLevel::Warning));
}

}  // namespace
}  // namespace leap
