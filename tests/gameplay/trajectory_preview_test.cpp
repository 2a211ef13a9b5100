#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/physics_2d.hpp"
#include "platform/render/line_renderer.hpp"
#include "scenes/prefabs/physics_layers.hpp"
#include "support/game_harness.hpp"

namespace leap {
namespace {

constexpr int kEmptyLayer = 20;
constexpr int kPlatformLayer = layers::kPlatform;

/// The preview as defined, sampling the whole flight: every point up to `numPoints`
/// seconds, stopping at the first point whose 0.2 circle meets a collider of the mask.
std::vector<Vec3> fullPreview(test::GameHarness& game, const PlayerController& player,
                              float power) {
    Physics2D& physics = game.world().system<Physics2D>();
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
    test::GameHarness game;
    game.storeLevel(7);
    game.run().startLevel();
    ASSERT_TRUE(game.settle());
    PlayerController& player = *game.player();
    if (c.obstacle.x != 0.0f) {
        GameObject& box = game.world().createObject("Obstacle");
        box.setLayer(kPlatformLayer);
        box.transform().setPosition(player.transform().position() + Vec3(c.obstacle));
        box.addComponent<BoxCollider2D>().setSize({0.5f, 0.5f});
    }
    player.CollidableLayers = c.mask;
    game.hud().sliderSpeed = 0.0f;
    game.bar().setValue(0.0f);
    player.isParabolaPowerup = true;
    player.lineRenderer->setEnabled(true);
    game.frames(2);
    ASSERT_TRUE(game.hud().moveSlider);

    const std::vector<Vec3> expected = fullPreview(game, player, 100.0f);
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
    test::GameHarness game;
    game.storeLevel(7);
    game.run().startLevel();
    ASSERT_TRUE(game.settle());
    PlayerController& player = *game.player();
    player.isParabolaPowerup = true;
    player.lineRenderer->setPositionCount(3);
    // Held as the jump lessons hold it: standing on a platform frees the bar otherwise.
    game.hud().moveSlider = false;
    game.hud().stopingSliderForTutorial = true;
    game.world().system<Physics2D>().setGravity({0.0f, 0.0f});
    game.frames();
    EXPECT_EQ(player.lineRenderer->positionCount(), 3);
}

TEST(PlayerController, CoinCountsOnceAlthoughEveryColliderMeetsIt) {
    test::GameHarness game;
    game.storeLevel(7);
    game.run().startLevel();
    ASSERT_TRUE(game.settle());
    GameObject& coin = game.world().createObject("coin");
    coin.setTag("coin");
    coin.transform().setPosition(game.player()->transform().position());
    coin.addComponent<CircleCollider2D>().setIsTrigger(true);
    const Ref<GameObject> handle = coin;
    game.frames(3);
    EXPECT_FALSE(handle);
    EXPECT_EQ(game.player()->coinsCollected, 1);
    EXPECT_EQ(game.hud().coinCount->text(), "1");
}

}  // namespace
}  // namespace leap
