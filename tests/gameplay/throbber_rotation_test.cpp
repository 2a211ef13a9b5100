/*
 * Steps a bare world by hand to check that the throbber turns by a fixed angle per physics step,
 * follows the time scale and returns to upright whenever it is enabled.
 */
#include <gtest/gtest.h>

#include "gameplay/throbber_rotation.hpp"
#include "platform/engine/time.hpp"
#include "platform/engine/world.hpp"

namespace leap {
namespace {

TEST(ThrobberRotation, TurnsClockwisePerPhysicsStepAndHoldsAtTimeScaleZero) {
    World world;
    GameObject& throbber = world.createObject("Throbber");
    throbber.transform().setRotation(30.0f);
    auto& rotation = throbber.addComponent<ThrobberRotation>();
    rotation.ThrobberRotationSpeed = 6.0f;
    EXPECT_FLOAT_EQ(throbber.transform().rotation(), 0.0f);

    // Five physics steps of 0.02 s in 0.1 s of game time, at any frame length.
    world.step(0.1f);
    EXPECT_NEAR(throbber.transform().rotation(), -30.0f, 1e-4f);
    world.time().setTimeScale(2.0f);
    // At scale 2 these 0.05 s are again 0.1 s of game time: five steps of 6 degrees take it from
    // -30 to -60.
    world.step(0.05f);
    EXPECT_NEAR(throbber.transform().rotation(), -60.0f, 1e-4f);

    world.time().setTimeScale(0.0f);
    for (int i = 0; i < 10; ++i) {
        world.step(0.1f);
    }
    EXPECT_NEAR(throbber.transform().rotation(), -60.0f, 1e-4f);
}

TEST(ThrobberRotation, StartsUprightEachTimeItIsShown) {
    World world;
    GameObject& throbber = world.createObject("Throbber");
    auto& rotation = throbber.addComponent<ThrobberRotation>();
    rotation.ThrobberRotationSpeed = 6.0f;
    world.step(0.1f);
    // Hiding and showing must drop the -30 degrees already turned; the single 0.02 s step
    // afterwards then gives exactly -6.
    throbber.setActive(false);
    throbber.setActive(true);
    EXPECT_FLOAT_EQ(throbber.transform().rotation(), 0.0f);
    world.step(0.02f);
    EXPECT_NEAR(throbber.transform().rotation(), -6.0f, 1e-4f);
}

}  // namespace
}  // namespace leap
