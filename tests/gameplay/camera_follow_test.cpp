#include <gtest/gtest.h>

#include "gameplay/camera_follow.hpp"
#include "platform/physics/rigidbody_2d.hpp"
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

}  // namespace
}  // namespace leap
