#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/run_scene.hpp"

namespace leap::testing {
namespace {

constexpr int kEmptyLayer = 20;

/// The preview as defined, sampling the whole flight: every point up to `numPoints`
/// seconds, stopping at the first point whose 0.2 circle meets a collider of the mask.
std::vector<Vec3> fullPreview(RunScene& scene, const PlayerController& player, float power) {
    Physics2D& physics = scene.world.system<Physics2D>();
    const Vec3 p = player.transform().position();
    const Vec2 v{power * 0.75f / 17.5f, power * 2.5f / 17.5f};
    const float g = physics.gravity().y;
    std::vector<Vec3> points;
    for (float t = 0.0f; t < static_cast<float>(player.numPoints); t += player.timeBetweenPoints) {
        points.push_back({p.x + v.x * t, p.y + v.y * t + 0.5f * g * t * t, p.z});
        if (physics.overlapCircle(points.back().xy(), 0.2f, player.CollidableLayers) != nullptr) {
            return points;
        }
    }
    points.resize(static_cast<std::size_t>(player.numPoints));
    return points;
}

struct PreviewCase {
    const char* name;
    std::uint32_t mask;
    /// A box on the platform layer this far from the character, or none when zero.
    Vec2 obstacle;
    int minPoints;
    int maxPoints;
};

void PrintTo(const PreviewCase& c, std::ostream* out) {
    *out << c.name;
}

class TrajectoryPreview : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(TrajectoryPreview, DrawsThePointsUpToTheFirstHit) {
    const PreviewCase& c = GetParam();
    RunScene scene;
    scene.storeLevel(7);
    scene.run->startLevel();
    ASSERT_TRUE(scene.settle());
    PlayerController& player = *scene.player();
    if (c.obstacle.x != 0.0f) {
        GameObject& box = scene.world.createObject("Obstacle");
        box.setLayer(kPlatformLayer);
        box.transform().setPosition(player.transform().position() + Vec3(c.obstacle));
        box.addComponent<BoxCollider2D>().setSize({0.5f, 0.5f});
    }
    player.CollidableLayers = c.mask;
    scene.hud->sliderSpeed = 0.0f;
    scene.powerSlider->setValue(0.0f);
    player.isParabolaPowerup = true;
    player.lineRenderer->setEnabled(true);
    scene.step(2);
    ASSERT_TRUE(scene.hud->moveSlider);

    const std::vector<Vec3> expected = fullPreview(scene, player, 100.0f);
    const LineRenderer& line = *player.lineRenderer;
    ASSERT_EQ(line.positionCount(), static_cast<int>(expected.size()));
    EXPECT_GE(line.positionCount(), c.minPoints);
    EXPECT_LE(line.positionCount(), c.maxPoints);
    for (int i = 0; i < line.positionCount(); ++i) {
        const Vec3 got = line.getPosition(i);
        const Vec3 want = expected[static_cast<std::size_t>(i)];
        ASSERT_NEAR(got.x, want.x, 1e-4f) << i;
        ASSERT_NEAR(got.y, want.y, 1e-4f) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrajectoryPreview,
    ::testing::Values(
        // Nothing to meet: the first 50 points, 0 to 0.49 s of flight.
        PreviewCase{"NothingInTheWay", 1u << kEmptyLayer, {}, 50, 50},
        // A box close ahead cuts the line short.
        PreviewCase{"ObstacleAhead", 1u << kPlatformLayer, {1.0f, 3.0f}, 2, 49},
        // Met only late in the flight: the line runs on past 50 points to the hit.
        PreviewCase{"ObstacleLate", 1u << kPlatformLayer, {3.4f, 8.3f}, 51, 200},
        // The row of platforms met on the way down, far past the shown part.
        PreviewCase{"PlatformOnTheWayDown", 1u << kPlatformLayer, {}, 51, 5000}),
    [](const ::testing::TestParamInfo<PreviewCase>& param) {
        return std::string(param.param.name);
    });

TEST(TrajectoryPreview, NotDrawnWhileTheBarIsStopped) {
    RunScene scene;
    scene.storeLevel(7);
    scene.run->startLevel();
    ASSERT_TRUE(scene.settle());
    PlayerController& player = *scene.player();
    player.isParabolaPowerup = true;
    player.lineRenderer->setPositionCount(3);
    scene.hud->moveSlider = false;
    scene.world.system<Physics2D>().setGravity({0.0f, 0.0f});
    scene.step();
    EXPECT_EQ(player.lineRenderer->positionCount(), 3);
}

TEST(PlayerController, CoinCountsOnceAlthoughEveryColliderMeetsIt) {
    RunScene scene;
    scene.storeLevel(7);
    scene.run->startLevel();
    ASSERT_TRUE(scene.settle());
    GameObject& coin = scene.world.createObject("coin");
    coin.setTag("coin");
    coin.transform().setPosition(scene.player()->transform().position());
    coin.addComponent<CircleCollider2D>().setIsTrigger(true);
    const Ref<GameObject> handle = coin;
    scene.step(3);
    EXPECT_FALSE(handle);
    EXPECT_EQ(scene.player()->coinsCollected, 1);
    EXPECT_EQ(scene.hud->coinCount->text(), "1");
}

}  // namespace
}  // namespace leap::testing
