/*
 * Checks that one swing of the power bar lasts the same unscaled world time at 30, 60, 120 and 144
 * frames a second. Each case puts the bar at its minimum, sends it upward and steps the world by
 * the display's own frame length until the bar has turned down and then up again.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/ui/slider.hpp"
#include "support/game_harness.hpp"

namespace leap {
namespace {

using test::GameHarness;

struct DisplayRate {
    const char* name;
    int framesPerSecond;
};

void PrintTo(const DisplayRate& rate, std::ostream* out) {
    *out << rate.name;
}

class PowerBarOnDisplay : public ::testing::TestWithParam<DisplayRate> {};

// The bar follows real time: one swing from the bottom to the top and back takes the
// same 3.33 s (200 frames of 2 at 60 Hz) whatever the display's refresh rate.
TEST_P(PowerBarOnDisplay, SwingsOnceInTheSameRealTime) {
    const DisplayRate rate = GetParam();
    GameHarness game;
    ASSERT_TRUE(game.startLevel(7));
    ASSERT_TRUE(game.settle());
    GameplayUIHandler& hud = game.hud();
    ASSERT_TRUE(hud.moveSlider);
    hud.powerSlider->setValue(hud.sliderMinValue);
    hud.increaseSlider = true;
    hud.decreaseSlider = false;

    const float frameSeconds = 1.0f / static_cast<float>(rate.framesPerSecond);
    const double startedAt = game.world().timeState().unscaledTime;
    bool turnedAtTop = false;
    int frames = 0;
    // The cap is 20 s of frames (1200 at 60 Hz), so a bar that never turns fails the time check
    // instead of hanging.
    while (frames < 2 * rate.framesPerSecond * 10 && !(turnedAtTop && hud.increaseSlider)) {
        game.world().step(frameSeconds);
        turnedAtTop = turnedAtTop || hud.decreaseSlider;
        ++frames;
        ASSERT_TRUE(hud.moveSlider) << "the character left its platform";
    }
    const double swing = game.world().timeState().unscaledTime - startedAt;
    // The expected 3.33 s is a whole number of frames at each rate: 100, 200, 400 and 480.
    EXPECT_NEAR(swing, 200.0 / 60.0, 1.0 / 60.0);
}

INSTANTIATE_TEST_SUITE_P(
    RefreshRates, PowerBarOnDisplay,
    ::testing::Values(DisplayRate{"SixtyHertz", 60}, DisplayRate{"HundredTwentyHertz", 120},
                      DisplayRate{"HundredFortyFourHertz", 144}, DisplayRate{"ThirtyHertz", 30}),
    [](const ::testing::TestParamInfo<DisplayRate>& rate) { return std::string(rate.param.name); });

}  // namespace
}  // namespace leap
