/*
 * Checks that the menu backdrop scrolls its texture sideways with game time, and that a backdrop
 * without a renderer only logs a warning.
 */
#include <gtest/gtest.h>

#include "gameplay/background_menu.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/time.hpp"
#include "platform/engine/world.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace leap {
namespace {

constexpr float kFrame = 1.0f / 16.0f;

TEST(BackgroundMenu, OffsetGrowsByScrollSpeedTimesGameTimeOverTen) {
    World world;
    GameObject& backdrop = world.createObject("MenuBG");
    auto& renderer = backdrop.addComponent<SpriteRenderer>();
    backdrop.addComponent<BackgroundMenu>().setScrollSpeed(2.0f);

    float expected = 0.0f;
    for (const float timeScale : {1.0f, 0.5f, 0.0f}) {
        world.time().setTimeScale(timeScale);
        for (int i = 0; i < 32; ++i) {
            world.step(kFrame);
            // Each time scale runs for 32 frames of 1/16 s, or 2 s. At speed 2 that adds 0.4 at
            // full scale, 0.2 at half and nothing at zero, 0.6 in all.
            expected += 2.0f * kFrame * timeScale / 10.0f;
        }
        SCOPED_TRACE(timeScale);
        EXPECT_NEAR(renderer.material.mainTextureOffset.x, expected, 1e-5f);
        EXPECT_FLOAT_EQ(renderer.material.mainTextureOffset.y, 0.0f);
    }
    EXPECT_NEAR(expected, 0.6f, 1e-5f);
}

TEST(BackgroundMenu, WithoutARendererItIsLoggedAndHarmless) {
    // The capture starts before the world exists, so a warning is caught whether it comes when the
    // component is added or during the step.
    LogCapture log;
    World world;
    GameObject& backdrop = world.createObject("MenuBG");
    backdrop.addComponent<BackgroundMenu>().setScrollSpeed(2.0f);
    world.step(kFrame);
    EXPECT_TRUE(log.contains("background: the menu backdrop MenuBG has no sprite renderer",
                             LogLevel::Warning));
}

}  // namespace
}  // namespace leap
