/*
 * Holds the walk button down through the input system and checks how far the character gets, on
 * the platform it starts on and on a moving one. Each case lets the character settle, presses with
 * a pointer of its own, counts the frames spent off the ground or off the slide, then releases.
 * Distance is judged against game time, so the result does not depend on how many frames the walk
 * took.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/pref_keys.hpp"
#include "gameplay/platform_handler.hpp"
#include "gameplay/platform_spawner.hpp"
#include "platform/engine/time.hpp"
#include "platform/ui/rect_transform.hpp"
#include "support/game_harness.hpp"

namespace leap {
namespace {

using test::GameHarness;

constexpr float kWalkSpeed = 0.5f;

/// The first moving platform of the layout, or null.
GameObject* firstMovingPlatform(GameHarness& game) {
    for (const Ref<GameObject>& platform : game.run().platformSpawner->allSpawnedPlatforms) {
        // An entry can be an emptied reference, so the platform is tested before its handler is
        // asked for.
        const auto* handler = platform ? platform->getComponent<platformHandler>() : nullptr;
        if (handler != nullptr && handler->platformType == PlatformType::MOVING) {
            return platform.get();
        }
    }
    return nullptr;
}

// Pointer input takes screen positions, so the control's centre is converted through its own
// canvas.
Vec2 onScreen(const GameObject& control) {
    const auto* rect = control.getComponent<RectTransform>();
    return rect->canvas()->canvasToScreen(rect->worldRect().center());
}

struct WalkCase {
    const char* name;
    bool onMovingPlatform;
    /// Game seconds the walk button is held: short of the platform's far edge.
    double seconds;
};

void PrintTo(const WalkCase& c, std::ostream* out) {
    *out << c.name;
}

class HeldWalkButton : public ::testing::TestWithParam<WalkCase> {};

// The walk button is held by a finger of its own, as on a phone: that touch is over a
// control, so it must neither jump nor lift the character off the ground.
TEST_P(HeldWalkButton, WalksAlongThePlatformAtWalkingSpeedAndStopsOnRelease) {
    const WalkCase c = GetParam();
    GameHarness game;
    ASSERT_TRUE(game.startLevel(7));
    ASSERT_TRUE(game.settle());
    Transform* slide = nullptr;
    if (c.onMovingPlatform) {
        GameObject* moving = firstMovingPlatform(game);
        ASSERT_NE(moving, nullptr) << "the level-7 layout of this seed has a moving platform";
        const Transform& spawn = *moving->getComponent<platformHandler>()->playerSpawnPosition;
        // The character is expected to become a child of this transform, which is how the test
        // tells that it rides the platform.
        slide = spawn.parent();
        // Stand on its left half, as after a short landing.
        game.player()->transform().setPosition(spawn.position() - Vec3{0.4f, 0.0f, 0.0f});
        ASSERT_TRUE(game.frameUntil([&game] { return game.player()->isGrounded; }, 300));
        // Twenty frames beyond the landing let contact and parenting settle before anything is
        // measured.
        game.frames(20);
        ASSERT_EQ(game.player()->transform().parent(), slide);
    }
    PlayerController& player = *game.player();
    const int jumps = game.pref(keys::kJumpsDoneToday);
    const int lives = game.run().Lives;
    const Vec2 button = onScreen(*game.hud().rightButton);
    Input& input = game.world().system<Input>();

    input.pressPointer(1, button);
    game.frames(1);
    ASSERT_TRUE(player.isWalkingRight);
    // Taken one frame after the press, once walking has begun, so the start-up is not measured.
    const float startX = player.transform().position().x;
    const double startTime = game.world().time().time();
    int airborneFrames = 0;
    int framesOffTheSlide = 0;
    while (game.world().time().time() - startTime < c.seconds) {
        game.frames(1);
        // Checked before the reference is read, since after a respawn `player` would refer to the
        // old character.
        ASSERT_EQ(game.player(), &player) << "the character was replaced after a fall";
        airborneFrames += player.isGrounded ? 0 : 1;
        framesOffTheSlide += slide != nullptr && player.transform().parent() != slide ? 1 : 0;
    }
    // Uses the time really elapsed, because the last frame may run past `c.seconds`: 4.0 s gives
    // about 2.0 units, 1.4 s about 0.7.
    const double walked = kWalkSpeed * (game.world().time().time() - startTime);
    EXPECT_EQ(airborneFrames, 0);
    EXPECT_EQ(framesOffTheSlide, 0);
    EXPECT_NEAR(player.transform().position().x - startX, walked, 0.03);
    EXPECT_EQ(game.pref(keys::kJumpsDoneToday), jumps);

    input.releasePointer(1, button);
    game.frames(1);
    // The release gets one frame to take effect before the resting place is noted.
    const float stopX = player.transform().position().x;
    game.frames(30);
    EXPECT_FALSE(player.isWalkingRight);
    EXPECT_TRUE(player.isGrounded);
    EXPECT_NEAR(player.transform().position().x, stopX, 1e-4);
    EXPECT_EQ(game.run().Lives, lives);
}

INSTANTIATE_TEST_SUITE_P(Platforms, HeldWalkButton,
                         ::testing::Values(WalkCase{"Plain", false, 4.0},
                                           WalkCase{"Moving", true, 1.4}),
                         [](const ::testing::TestParamInfo<WalkCase>& walk) {
                             return std::string(walk.param.name);
                         });

}  // namespace
}  // namespace leap
