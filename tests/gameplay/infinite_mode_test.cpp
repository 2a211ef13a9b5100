/*
 * Plays Infinite-mode runs through the game harness and checks how platforms are recycled, how
 * gaps, sizes, pickups and hazard waves follow the distance, and what a finished run stores.
 * InfiniteRun starts a run and waits for the character to settle; the parameterised fixtures
 * derive from it and add case tables. Tests place the character through its transform, then run
 * frames so that landing, recycling and scoring happen inside the game. Distance is counted from
 * the run's playerPosition, so shifting that origin left fakes a long run. Platform pointers from
 * row() may go stale once frames run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/pref_keys.hpp"
#include "gameplay/infinite_mode_collectables.hpp"
#include "gameplay/infinite_platform_spawner.hpp"
#include "gameplay/platform_handler.hpp"
#include "gameplay/platform_spawner.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "support/game_harness.hpp"
#include "support/scripted_cloud.hpp"

namespace leap {
namespace {

using test::GameHarness;

/// An Infinite run in the basic environment with its character on the initial platform.
class InfiniteRun : public ::testing::Test {
protected:
    // A constructor cannot use the ASSERT macros, which return from the function, so a failed
    // start is recorded and the test body still runs. The fixed default seed is handed to the
    // harness so that random draws repeat.
    explicit InfiniteRun(std::uint32_t seed = 1234) : game(seed) {
        EXPECT_TRUE(game.startInfinite());
        EXPECT_TRUE(game.settle());
    }

    PlatformSpawner& spawner() { return *game.run().platformSpawner; }
    // The recycling zone is a component of the run's col object, so the reference ends with the
    // run and has to be fetched again after a restart.
    InfinitePlatformSpawner& recycling() {
        return *game.run().col->getComponent<InfinitePlatformSpawner>();
    }

    /// The platforms in play, left to right (the shield floor is not one).
    std::vector<GameObject*> row() {
        std::vector<GameObject*> platforms;
        // The spawner's list may hold emptied references and objects already marked for
        // destruction; both are skipped before the component test leaves out the shield floor.
        for (const Ref<GameObject>& spawned : spawner().allSpawnedPlatforms) {
            if (spawned && !spawned->isDestroying() &&
                spawned->getComponent<platformHandler>() != nullptr) {
                platforms.push_back(spawned.get());
            }
        }
        // Sorting by x lets callers take front() as the left end and back() as the right end,
        // whatever order the spawner's list has.
        std::ranges::sort(platforms, [](GameObject* a, GameObject* b) {
            return a->transform().position().x < b->transform().position().x;
        });
        return platforms;
    }

    /// Puts the character over `platform`'s spawn point and lets it land; with `distance`,
    /// the run counts as having begun that far to the left.
    void stepOnto(GameObject& platform, std::optional<int> distance = std::nullopt) {
        putOver(platform, distance);
        // An ASSERT in a helper returns from the helper alone, so the calling test continues after
        // a missed landing. The 30 further frames give the game time to count the distance and
        // recycle before the caller looks at the row.
        ASSERT_TRUE(game.frameUntil([this] { return game.player()->isGrounded; }, 240));
        game.frames(30);
    }
    /// `stepOnto` without waiting for the landing.
    void putOver(GameObject& platform, std::optional<int> distance = std::nullopt) {
        const Vec3 spawn = spawnPointOf(platform);
        if (distance) {
            // Moves the origin, not the character. With a spawn point at x 15 and a distance of
            // 200 the origin goes to -185.3, so the character is 200.3 units from it; the extra
            // 0.3 keeps a small shift of x from turning the whole-number distance into 199.
            game.run().playerPosition.x = spawn.x - static_cast<float>(*distance) - 0.3f;
        }
        game.player()->transform().setPosition({spawn.x, spawn.y + 0.3f, 0.0f});
    }

    /// The middle of the gap between `platform` and the next one of the row, in x.
    float gapAfter(GameObject& platform) {
        const std::vector<GameObject*> platforms = row();
        // The platform must be in the row and must have a neighbour to its right, since the
        // midpoint is taken from both.
        const auto at = std::ranges::find(platforms, &platform);
        EXPECT_TRUE(at != platforms.end() && at + 1 != platforms.end());
        // Measured between collider edges, not platform origins, so scale is accounted for: a
        // right edge at 2.0 and a next left edge at 3.0 give 2.5.
        return (groundOf(platform).max.x + groundOf(**(at + 1)).min.x) * 0.5f;
    }
    static Bounds2D groundOf(GameObject& platform) {
        return platform.transform()
            .find("Ground")
            ->gameObject()
            .getComponent<BoxCollider2D>()
            ->bounds();
    }

    static Vec3 spawnPointOf(GameObject& platform) {
        return platform.getComponent<platformHandler>()->playerSpawnPosition->position();
    }

    /// The pickup on `platform`, if it carries one.
    static InfiniteModeCollectables* pickupOn(GameObject& platform) {
        // Searches the children because a pickup is parented to the spawn marker, not to the
        // platform itself.
        return platform.getComponentInChildren<InfiniteModeCollectables>();
    }

    GameHarness game;
};

TEST_F(InfiniteRun, StartsWithTheInitialPlatformAndFiveLargePlainOnesAndTheDistancePanel) {
    const std::vector<GameObject*> platforms = row();
    ASSERT_EQ(platforms.size(), 6u);
    EXPECT_EQ(platforms[0]->name(), "InitialPlatform");
    EXPECT_FLOAT_EQ(platforms[0]->transform().position().y, -4.0f);
    for (std::size_t i = 1; i < platforms.size(); ++i) {
        const Transform& platform = platforms[i]->transform();
        EXPECT_EQ(platforms[i]->name(), "PlainPlatform") << i;
        EXPECT_FLOAT_EQ(platform.position().y, -4.7f) << i;
        EXPECT_FLOAT_EQ(platform.localScale().x, 1.5f) << i;
        // Gaps run from origin to origin, so a platform's width does not enter. For i = 1 the
        // neighbour is the initial platform.
        const float gap = platform.position().x - platforms[i - 1]->transform().position().x;
        EXPECT_GE(gap, 3.0f) << i;
        EXPECT_LE(gap, 3.2f) << i;
    }
    GameplayUIHandler& hud = game.hud();
    EXPECT_TRUE(hud.distanceBar->activeInHierarchy());
    EXPECT_EQ(hud.distanceAmount->text(), "0");
    for (const Ref<GameObject>* button :
         {&hud.powerup(PowerupKind::Parabola).button, &hud.powerup(PowerupKind::Shield).button,
          &hud.powerup(PowerupKind::Invincibility).button, &hud.leftButton, &hud.rightButton}) {
        EXPECT_TRUE((*button)->activeInHierarchy());
    }
    EXPECT_EQ(hud.LivesText->text(), "3");
    EXPECT_EQ(recycling().player.get(), &game.player()->transform());
    // The start event has to be the newest one recorded, and its second field has to hold a
    // string: std::get throws for another type.
    const AnalyticsEvent& started = game.analytics.events().back();
    EXPECT_EQ(std::get<std::string>(started.fields[1].value), "Infinite_Mode");
}

TEST_F(InfiniteRun, RecyclesOnlyPlatformsThatLieLeftOfTheCharacter) {
    // The zone swept far to the left: every platform leaves it on the character's right.
    const std::size_t listed = spawner().allSpawnedPlatforms.size();
    game.run().col->transform().setPosition({-25.0f, -4.25f, 0.0f});
    game.frames(2);
    EXPECT_EQ(row().size(), 6u);
    EXPECT_EQ(spawner().allSpawnedPlatforms.size(), listed) << "nothing appended";

    // Far enough along, the initial platform leaves on the left, 8 units behind.
    GameObject* initial = row().front();
    // The Ref turns false once its object is destroyed, so it can still be tested after the step,
    // when the raw pointer may dangle.
    const Ref<GameObject> first = *initial;
    stepOnto(*row().back());
    EXPECT_FALSE(first) << "the passed platform is gone";
    EXPECT_EQ(row().size(), 6u);
    // The character now stands at what was the right end of the row, so a platform more than 3
    // units ahead shows that a replacement was added there.
    EXPECT_GT(row().back()->transform().position().x,
              game.player()->transform().position().x + 3.0f);
}

TEST_F(InfiniteRun, KeepsSixPlatformsInPlayHoweverFarTheRunGoes) {
    float firstX = row().front()->transform().position().x;
    for (int jump = 0; jump < 60; ++jump) {
        // Fetched anew for each jump, because the previous landing may have destroyed platforms.
        const std::vector<GameObject*> platforms = row();
        const float feet = game.player()->transform().position().x;
        // Asking for a spawn point more than 1 unit ahead passes over the platform under the
        // character, whose own spawn point is about where it stands.
        const auto next = std::ranges::find_if(platforms, [feet](GameObject* platform) {
            return spawnPointOf(*platform).x > feet + 1.0f;
        });
        ASSERT_NE(next, platforms.end()) << jump;
        stepOnto(**next);
        ASSERT_EQ(row().size(), 6u) << jump;
        // The left end may stay or move right; a smaller x would mean that a platform had been
        // placed behind the row.
        EXPECT_GE(row().front()->transform().position().x, firstX) << jump;
        firstX = row().front()->transform().position().x;
    }
    // Destroyed platforms leave the spawner's list: the row, the shield floor and the last
    // recycled one at most.
    EXPECT_LE(spawner().allSpawnedPlatforms.size(), 8u);
    // The smallest gap expected in these tests is 3.0 units, so sixty jumps come to roughly 180
    // and the bound of 150 leaves slack.
    EXPECT_GT(game.run().distanceCovered, 150);
}

// Expected gap range, origin to origin, and horizontal scale of a platform that is added when the
// run has covered the given distance.
struct DistanceCase {
    const char* name;
    int distance;
    float minGap;
    float maxGap;
    float scale;
};

// GoogleTest finds this overload by argument-dependent lookup, and PrintToStringParamName uses its
// output as the test's suffix, so names must be unique and hold only letters, digits and
// underscores.
void PrintTo(const DistanceCase& c, std::ostream* out) {
    *out << c.name;
}

// The second base adds GetParam() while the first keeps the started run and its helpers.
class InfiniteByDistance : public InfiniteRun,
                           public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(InfiniteByDistance, NewPlatformsTakeTheBandAndSizeOfTheDistance) {
    const DistanceCase& c = GetParam();
    // The origin is shifted before any frame runs, so platforms recycled by this step are already
    // laid out for the faked distance.
    stepOnto(*row().back(), c.distance);
    ASSERT_EQ(game.run().distanceCovered, c.distance);
    EXPECT_FLOAT_EQ(spawner().minDistance, c.minGap);
    EXPECT_FLOAT_EQ(spawner().maxDistance, c.maxGap);
    const std::vector<GameObject*> platforms = row();
    // Only the right end is sure to be new; platforms further left may still have the opening gap
    // of 3.0 to 3.2 and scale of 1.5.
    const Transform& added = platforms.back()->transform();
    const float gap =
        added.position().x - platforms[platforms.size() - 2]->transform().position().x;
    EXPECT_GE(gap, c.minGap);
    EXPECT_LE(gap, c.maxGap);
    EXPECT_FLOAT_EQ(added.localScale().x, c.scale);
}

// 119 and 120 stand on either side of a class boundary, where both the band and the scale change.
// 120 and 200 share a band and differ in scale alone.
INSTANTIATE_TEST_SUITE_P(Distances, InfiniteByDistance,
                         ::testing::Values(DistanceCase{"ClassOneAtTheStart", 10, 3.0f, 3.2f, 1.5f},
                                           DistanceCase{"ClassFourAt119", 119, 3.6f, 4.0f, 1.3f},
                                           DistanceCase{"ClassFiveAt120", 120, 3.8f, 4.2f, 1.2f},
                                           DistanceCase{"SmallestAt200", 200, 3.8f, 4.2f, 1.0f}),
                         ::testing::PrintToStringParamName());

TEST_F(InfiniteRun, CollectablesComeOnTheFifthOrSixthNewPlatformThenEverySeventhToEleventh) {
    std::vector<int> carriers;
    for (int added = 1; added <= 60; ++added) {
        // Spawning directly leaves out the character and the recycling zone, so the loop counter
        // is exactly the number of new platforms.
        spawner().spawnNewPlatformForInfiniteMode(1);
        GameObject& platform = *spawner().previousPlatform;
        // No frame runs inside this loop, so a replaced coin can still be found under its
        // platform, marked as being destroyed.
        if (InfiniteModeCollectables* pickup = pickupOn(platform)) {
            carriers.push_back(added);
            // The pickup takes the coin's place, at the platform's spawn marker.
            EXPECT_TRUE(platform.transform().find("coin")->gameObject().isDestroying());
            EXPECT_EQ(pickup->transform().parent(),
                      platform.getComponent<platformHandler>()->playerSpawnPosition.get());
        }
    }
    // Sixty platforms are enough even at the widest spacing: carriers at 6, 17, 28, 39 and 50 make
    // five.
    ASSERT_GE(carriers.size(), 5u);
    EXPECT_TRUE(carriers[0] == 5 || carriers[0] == 6) << carriers[0];
    for (std::size_t i = 1; i < carriers.size(); ++i) {
        EXPECT_GE(carriers[i] - carriers[i - 1], 7) << i;
        EXPECT_LE(carriers[i] - carriers[i - 1], 11) << i;
    }
}

TEST_F(InfiniteRun, TheLastCollectableTemplateComesFourTimesAsOftenAsEachOther) {
    std::map<std::string, int> drawn;
    int total = 0;
    for (int added = 1; added <= 4000; ++added) {
        spawner().spawnNewPlatformForInfiniteMode(1);
        if (InfiniteModeCollectables* pickup = pickupOn(*spawner().previousPlatform)) {
            ++drawn[std::string(pickup->gameObject().name())];
            ++total;
        }
        if (added % 50 == 0) {
            // Keep the world small: the row behind the newest platforms goes.
            for (const Ref<GameObject>& old : spawner().allSpawnedPlatforms) {
                // previousPlatform is spared because the spawner still refers to it as its newest
                // platform. References emptied by an earlier pass are skipped.
                if (old && old != spawner().previousPlatform) {
                    game.world().destroy(*old);
                }
            }
            game.frames(1);
        }
    }
    // Even with eleven platforms from one pickup to the next, 4000 platforms give about 363
    // pickups, enough for the shares to settle near their expected values.
    ASSERT_GT(total, 300);
    const std::vector<Prefab>& templates = spawner().collectablesForInfiniteMode;
    ASSERT_EQ(templates.size(), 5u);
    for (std::size_t i = 0; i < templates.size(); ++i) {
        // Subscripting the map gives 0 for a template that was never drawn, so its share fails the
        // comparison below instead of the lookup failing.
        const double share = static_cast<double>(drawn[templates[i].name()]) / total;
        // Four templates of weight 1 and a last one of weight 4 add up to 8, hence shares of 0.125
        // and 0.5.
        const double expected = i + 1 == templates.size() ? 4.0 / 8.0 : 1.0 / 8.0;
        EXPECT_NEAR(share, expected, 0.06) << templates[i].name();
    }
}

// One pickup and the value it raises. An empty key means that the run's Lives are read, otherwise
// the key selects a stored value. The label is given as a function because the cases are built
// before a game and its HUD exist.
struct PickupCase {
    const char* name;
    const char* pickup;
    std::string_view key;
    int before;
    int after;
    /// The HUD label that shows the new value; null when none does.
    const Ref<Text>* (*label)(const GameplayUIHandler&);
};

const Ref<Text>* livesLabel(const GameplayUIHandler& hud) {
    return &hud.LivesText;
}

// Taking the kind as a template argument makes each instantiation a plain function, so its address
// fits the label pointer in the case table.
template <PowerupKind kKind>
const Ref<Text>* countLabel(const GameplayUIHandler& hud) {
    return &hud.powerup(kKind).countLabel;
}

void PrintTo(const PickupCase& c, std::ostream* out) {
    *out << c.name;
}

class InfinitePickup : public InfiniteRun, public ::testing::WithParamInterface<PickupCase> {};

TEST_P(InfinitePickup, GivesItsKindOnceAndGoes) {
    const PickupCase& c = GetParam();
    const auto& templates = spawner().collectablesForInfiniteMode;
    const auto found = std::ranges::find_if(
        templates, [&c](const Prefab& prefab) { return prefab.name() == c.pickup; });
    ASSERT_NE(found, templates.end());
    const int before = c.key.empty() ? game.run().Lives : game.pref(c.key);
    // Checking the starting value first reports a changed default as such, not as a wrong gain.
    ASSERT_EQ(before, c.before);
    // Created right on the character, so the two overlap without any movement.
    GameObject& pickup = game.world().instantiate(*found, game.player()->transform().position());
    const Ref<GameObject> handle = pickup;
    // Three frames give a pickup that counts more than once the chance to show a gain above one.
    // Afterwards the reference may dangle, so the handle is tested instead.
    game.frames(3);
    EXPECT_FALSE(handle);
    const int after = c.key.empty() ? game.run().Lives : game.pref(c.key);
    EXPECT_EQ(after, c.after);
    if (c.label != nullptr) {
        EXPECT_EQ((*c.label(game.hud()))->text(), std::to_string(c.after));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, InfinitePickup,
    ::testing::Values(
        PickupCase{"LifeAtThreeLivesShowsFour", "LifePickup", {}, 3, 4, &livesLabel},
        PickupCase{"GemWhileSignedOutGoesToTheStore", "GemPickup", keys::kGems, 0, 1, nullptr},
        PickupCase{"ShieldShowsTheNewCount", "ShieldPickup", keys::kShieldCount, 5, 6,
                   &countLabel<PowerupKind::Shield>},
        PickupCase{"PrecisionShowsTheNewCount", "PrecisionPickup", keys::kParabolaCount, 5, 6,
                   &countLabel<PowerupKind::Parabola>},
        PickupCase{"InvincibilityShowsTheNewCount", "InvincibilityPickup",
                   keys::kInvincibilityCount, 5, 6, &countLabel<PowerupKind::Invincibility>}),
    ::testing::PrintToStringParamName());

// Both durations are game seconds counted from the start of the wave: 2 and 6 for every 10 units,
// so 200 gives 40 and 120, and 300 gives 60 and 180.
struct WaveCase {
    const char* name;
    int distance;
    double waveSeconds;
    double cycleSeconds;
};

void PrintTo(const WaveCase& c, std::ostream* out) {
    *out << c.name;
}

class InfiniteHazardWave : public InfiniteRun, public ::testing::WithParamInterface<WaveCase> {};

TEST_P(InfiniteHazardWave, LastsTwoAndComesBackSixGameSecondsPerTenUnits) {
    const WaveCase& c = GetParam();
    // Hits from the wave knock the character off; enough lives keep the run going.
    game.run().Lives = 1000;
    const auto birdAbout = [this] { return game.world().findPath("Bird") != nullptr; };
    // Stopping one platform short of the right end shows the state at 190 and leaves a platform
    // ahead for the step that starts the wave.
    stepOnto(*row()[row().size() - 2], 190);
    ASSERT_TRUE(game.gameSeconds(5.0));
    EXPECT_FALSE(birdAbout()) << "no wave before 200";
    // putOver runs no frames, so the wait below can catch the wave's start; the 30 extra frames of
    // stepOnto could make the recorded start late.
    putOver(*row().back(), c.distance);
    InfinitePlatformSpawner& zone = recycling();
    // A pending stopSpawnFlyingHurdle call marks a running wave; a pending
    // enableFlyingHurdleBoolean call marks the break before another may begin.
    ASSERT_TRUE(game.frameUntil([&zone] { return zone.isInvoking("stopSpawnFlyingHurdle"); }, 120));
    const double started = game.world().timeState().time;
    EXPECT_TRUE(game.frameUntil(birdAbout, 60 * 20));
    // gameSeconds takes a length, so the present time is subtracted to reach a moment fixed by the
    // start. For 200 units the checks fall at 39.5 and 40.5 seconds, on either side of the end at
    // 40.
    ASSERT_TRUE(game.gameSeconds(started + c.waveSeconds - 0.5 - game.world().timeState().time));
    EXPECT_TRUE(zone.isInvoking("stopSpawnFlyingHurdle"));
    ASSERT_TRUE(game.gameSeconds(1.0));
    EXPECT_FALSE(zone.isInvoking("stopSpawnFlyingHurdle"));
    EXPECT_FALSE(birdAbout());
    ASSERT_TRUE(game.gameSeconds(10.0));
    EXPECT_FALSE(birdAbout()) << "the wave spawns no more birds";
    EXPECT_TRUE(zone.isInvoking("enableFlyingHurdleBoolean"));
    // The same bracket around the end of the cycle, again counted from the wave's start: 119.5 and
    // 120.5 seconds for 200 units.
    ASSERT_TRUE(game.gameSeconds(started + c.cycleSeconds - 0.5 - game.world().timeState().time));
    EXPECT_TRUE(zone.isInvoking("enableFlyingHurdleBoolean"));
    ASSERT_TRUE(game.gameSeconds(1.0));
    EXPECT_FALSE(zone.isInvoking("enableFlyingHurdleBoolean"));
}

INSTANTIATE_TEST_SUITE_P(Distances, InfiniteHazardWave,
                         ::testing::Values(WaveCase{"At200", 200, 40.0, 120.0},
                                           WaveCase{"At300", 300, 60.0, 180.0}),
                         ::testing::PrintToStringParamName());

// best is stored before the run ends and bestAfter is expected once it is left; leaveBy is the
// button's name, joined to the path of the fail screen's panel.
struct SettlementCase {
    const char* name;
    int best;
    int distance;
    int bestAfter;
    const char* leaveBy;
};

void PrintTo(const SettlementCase& c, std::ostream* out) {
    *out << c.name;
}

class InfiniteSettlement : public InfiniteRun,
                           public ::testing::WithParamInterface<SettlementCase> {};

TEST_P(InfiniteSettlement, TheFailScreenShowsTheDistanceAndStoresTheBestAndTheCoins) {
    const SettlementCase& c = GetParam();
    auto cloud = std::make_shared<test::ScriptedCloud>();
    cloud->signedIn = true;
    // The test keeps its own shared pointer to the cloud so that it can read the recorded pushes
    // after the run.
    game.world().system<Services>().useCloud(cloud);
    game.store.setInt(keys::kMaxDistanceCovered, c.best);
    // With a single life left, the first fall ends the run instead of leading to a respawn.
    game.run().Lives = 1;
    stepOnto(*row()[2]);
    // Set after the landing, so a coin taken there cannot alter the 7.
    game.player()->coinsCollected = 7;
    // Off the platform's edge into the gap: the last life goes.
    const Vec3 at = game.player()->transform().position();
    const float gapX = gapAfter(*row()[2]);
    // The same origin shift as in putOver, but measured from the gap where the character falls:
    // for 42 the origin lies 42.3 units to its left.
    game.run().playerPosition.x = gapX - static_cast<float>(c.distance) - 0.3f;
    game.player()->transform().setPosition({gapX, at.y, 0.0f});
    ASSERT_TRUE(game.frameUntil([this] { return game.isShown("Canvas/GameOverScreen"); }, 600));
    EXPECT_EQ(game.text("Canvas/GameOverScreen/Panel/DistanceBar/DistanceText"),
              std::to_string(c.distance));
    EXPECT_EQ(game.text("Canvas/GameOverScreen/Panel/BestDistance"),
              c.distance > c.best ? "NEW BEST!" : "BEST " + std::to_string(c.best));
    ASSERT_TRUE(game.press(std::string("Canvas/GameOverScreen/Panel/") + c.leaveBy));
    EXPECT_EQ(game.pref(keys::kMaxDistanceCovered), c.bestAfter);
    EXPECT_EQ(game.pref(keys::kCoins), 7);
    // The count becomes true for one or more matching pushes. A score is pushed only if it became
    // the best, so 120 against a best of 150 must push nothing.
    const bool pushed = std::ranges::count(cloud->pushes, "score=" + std::to_string(c.distance));
    EXPECT_EQ(pushed, c.bestAfter == c.distance);
    if (std::string(c.leaveBy) == "RestartButton") {
        // The new run has one recycling zone, following its new character.
        ASSERT_TRUE(game.frameUntil([this] { return game.run().isGamePlay && game.player(); }));
        game.frames(5);
        int zones = 0;
        // Searching the whole world also finds a zone left over from the ended run, which
        // recycling() would not reveal.
        game.world().forEachObjectOfType<InfinitePlatformSpawner>(
            [&zones](InfinitePlatformSpawner&) { ++zones; });
        EXPECT_EQ(zones, 1);
        EXPECT_EQ(recycling().player.get(), &game.player()->transform());
        EXPECT_EQ(row().size(), 6u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Leaving, InfiniteSettlement,
    ::testing::Values(SettlementCase{"AFirstBestByHome", 0, 42, 42, "HomeButton"},
                      SettlementCase{"ABetterBestByRestart", 30, 42, 42, "RestartButton"},
                      SettlementCase{"ShortOfTheBestStillPaysTheCoins", 150, 120, 150,
                                     "HomeButton"}),
    ::testing::PrintToStringParamName());

TEST_F(InfiniteRun, LeavingThroughThePauseScreenStoresNeitherBestNorCoins) {
    // A distance of 80 would beat a best of 0, so the zeros checked below show that this way out
    // settles nothing.
    stepOnto(*row()[2], 80);
    game.player()->coinsCollected = 5;
    ASSERT_TRUE(game.press("Canvas/GamePlayScreen/PauseButton"));
    ASSERT_TRUE(game.press("Canvas/PauseScreen/Panel/HomeButton"));
    EXPECT_EQ(game.pref(keys::kMaxDistanceCovered), 0);
    EXPECT_EQ(game.pref(keys::kCoins), 0);
    // The frames let the destruction of the zone take effect, after which the Ref reads as empty.
    game.frames(2);
    EXPECT_FALSE(game.run().col);
}

TEST_F(InfiniteRun, ARespawnPointsTheZoneAtTheNewCharacter) {
    stepOnto(*row()[2]);
    const Vec3 at = game.player()->transform().position();
    game.player()->transform().setPosition({gapAfter(*row()[2]), at.y, 0.0f});
    // The run starts with three lives, so reaching two means that the fall has been counted;
    // settling then waits for the replacement character, which the zone has to follow instead of
    // the old one.
    ASSERT_TRUE(game.frameUntil([this] { return game.run().Lives == 2; }, 600));
    ASSERT_TRUE(game.settle());
    EXPECT_EQ(recycling().player.get(), &game.player()->transform());
}

}  // namespace
}  // namespace leap
