#include "gameplay/gameplay_ui_handler.hpp"

#include <gtest/gtest.h>

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "gameplay/run_fixture.hpp"

namespace leap {
namespace {

using HudTest = RunFixture;

TEST_F(HudTest, TutorialLevelsShowOnlyTheirGroupAndPowerup) {
    struct Case {
        int level;
        bool parabola, shield, invincibility, counts;
    };
    const Case cases[] = {
        {1, false, false, false, false}, {2, true, false, false, false},
        {3, false, true, false, false},  {4, false, false, true, false},
        {5, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        run->backToMenu();
        PrefStore::deleteKey(keys::kIsTutorialShown);
        startLevel(c.level);
        for (int group = 1; group <= 5; ++group) {
            EXPECT_EQ(shown("Canvas/HUD/Tutorial" + std::to_string(group)), group == c.level)
                << "group " << group;
        }
        EXPECT_EQ(shown("Canvas/HUD/ParabolaPowerUp/Button"), c.parabola);
        EXPECT_EQ(shown("Canvas/HUD/ShieldPowerUp/Button"), c.shield);
        EXPECT_EQ(shown("Canvas/HUD/InvincibilityPowerUp/Button"), c.invincibility);
        EXPECT_EQ(shown("Canvas/HUD/ShieldPowerUp/Count"), c.counts && c.shield);
        EXPECT_FALSE(run->spawnedPlayer) << "the tutorial phase has no character yet";
    }
}

TEST_F(HudTest, LevelOneLessonHoldsTheBarAtFullPowerAfterTapToPlay) {
    startLevel(1);
    press("Canvas/HUD/Tutorial1/TapToPlay");
    ASSERT_TRUE(run->spawnedPlayer);
    EXPECT_FALSE(shown("Canvas/HUD/Tutorial1"));
    EXPECT_FALSE(hud->moveSlider);
    EXPECT_TRUE(hud->stopingSliderForTutorial);
    EXPECT_TRUE(shown("Canvas/HUD/JumpText"));
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
    EXPECT_FLOAT_EQ(hud->jumpPower, 100.0f);
}

TEST_F(HudTest, LevelTwoBarStopsOnlyOnAStepInsideTheCentreBand) {
    struct Case {
        float speed;
        bool stops;
    };
    // From -100: steps of 2.5 land on 0; steps of 3 pass -1 and 2 but land on 2 then on
    // -1 on the way back; steps of 7 never land inside -1..1 within one sweep up.
    const Case cases[] = {{2.5f, true}, {7.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        levels->levelNumber = 2;
        PrefStore::setInt(keys::kIsTutorialShown, 1);
        hud->sliderSpeed = c.speed;
        run->restartLevel();
        ASSERT_TRUE(hud->moveSlider);
        ASSERT_FLOAT_EQ(bar->value(), -100.0f);
        const int stepsToTop = static_cast<int>(200.0f / c.speed);
        bool stopped = false;
        for (int i = 0; i < stepsToTop && !stopped; ++i) {
            frame();
            stopped = hud->stopingSliderForTutorial;
            if (!stopped) {
                EXPECT_GT(std::fabs(bar->value()), 1.0f);
            }
        }
        EXPECT_EQ(stopped, c.stops);
        if (stopped) {
            EXPECT_FLOAT_EQ(bar->value(), 0.0f);
            EXPECT_FALSE(hud->moveSlider);
            EXPECT_TRUE(shown("Canvas/HUD/JumpText"));
        }
    }
}

TEST_F(HudTest, BarSwingsBetweenItsTurningPointsAndPowerFallsOffTowardsTheEnds) {
    startLevel(7);
    hud->sliderSpeed = 40.0f;
    bar->setValue(0.0f);
    hud->increaseSlider = true;
    hud->decreaseSlider = false;
    const float expected[] = {40.0f, 80.0f, 100.0f, 60.0f, 20.0f, -20.0f, -60.0f, -100.0f, -60.0f};
    for (float value : expected) {
        frame();
        EXPECT_FLOAT_EQ(bar->value(), value);
        EXPECT_FLOAT_EQ(hud->jumpPower, 100.0f - std::fabs(value));
    }
}

}  // namespace
}  // namespace leap
