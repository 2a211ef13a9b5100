#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "gameplay/camera_follow.hpp"
#include "gameplay/platform_spawner.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "platform/render/camera.hpp"
#include "support/game_harness.hpp"

namespace leap {
namespace {

using test::GameHarness;

// Levels played one after another: the camera follows the character to the end of a long
// row and swings back to the start of the next. It keeps its height all the way, so the
// row stays in view level after level.
TEST(CameraFollow, KeepsItsHeightOverLongRowsAndRestarts) {
    GameHarness game;
    ASSERT_TRUE(game.startLevel(20));
    ASSERT_TRUE(game.settle());
    const Transform& camera = game.world().findObjectOfType<CameraFollow>()->transform();
    const float height = camera.position().y;
    for (int level = 0; level < 5; ++level) {
        PlayerController* player = game.player();
        ASSERT_NE(player, nullptr);
        player->rb->setGravityScale(0.0f);
        player->transform().setPosition({45.0f, -3.0f, 0.0f});
        game.gameSeconds(3.0);
        EXPECT_NEAR(camera.position().x, 45.0f + 1.7f, 0.1f);
        game.run().restartLevel();
        ASSERT_TRUE(game.settle());
        game.gameSeconds(3.0);
        EXPECT_FLOAT_EQ(camera.position().y, height) << "after restart " << level + 1;
        EXPECT_FLOAT_EQ(camera.position().z, -10.0f);
    }
}

struct LevelStart {
    const char* name;
    int level;
    int environment;
    std::uint32_t seed;
};

void PrintTo(const LevelStart& start, std::ostream* out) {
    *out << start.name;
}

class StartPlatformView : public ::testing::TestWithParam<LevelStart> {};

// Standing on the start platform, the player sees the whole first platform: the widest
// first gaps and platforms of each band, in a portrait view.
TEST_P(StartPlatformView, ShowsTheWholeFirstPlatform) {
    const LevelStart start = GetParam();
    GameHarness game(start.seed);
    ASSERT_TRUE(game.startLevel(start.level, start.environment));
    ASSERT_TRUE(game.settle());
    game.gameSeconds(3.0);
    const Camera& camera = *Camera::main(game.world());
    const Vec3 centre = camera.transform().position();
    const Input& input = game.world().system<Input>();
    const float halfHeight = camera.orthographicSize;
    const float halfWidth = halfHeight * static_cast<float>(input.screenWidth()) /
                            static_cast<float>(input.screenHeight());
    // The spawner lists the shield floor, the initial platform, then the row.
    const GameObject& first = *game.run().platformSpawner->allSpawnedPlatforms.at(2);
    const Bounds2D top =
        first.transform().find("Ground")->gameObject().getComponent<BoxCollider2D>()->bounds();
    EXPECT_GE(top.min.x, centre.x - halfWidth);
    EXPECT_LE(top.max.x, centre.x + halfWidth);
    EXPECT_LE(top.max.y, centre.y + halfHeight);
    EXPECT_GE(top.min.y, centre.y - halfHeight);
}

INSTANTIATE_TEST_SUITE_P(Bands, StartPlatformView,
                         ::testing::Values(LevelStart{"LevelSix", 6, 0, 1},
                                           LevelStart{"LevelNineSnow", 9, 1, 2},
                                           LevelStart{"LevelThirteen", 13, 0, 3},
                                           LevelStart{"LevelFourteenLava", 14, 2, 4},
                                           LevelStart{"LevelTwenty", 20, 1, 5},
                                           LevelStart{"LevelThirty", 30, 2, 6}),
                         [](const ::testing::TestParamInfo<LevelStart>& start) {
                             return std::string(start.param.name);
                         });

}  // namespace
}  // namespace leap
