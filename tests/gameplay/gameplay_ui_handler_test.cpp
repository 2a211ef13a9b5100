#include "gameplay/gameplay_ui_handler.hpp"

#include <gtest/gtest.h>

#include "core/powerup_kind.hpp"
#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "gameplay/run_fixture.hpp"
#include "platform/engine/time.hpp"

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
    // From -100, steps of 2.5 land on 0; steps of 7 go from -2 to 5 without landing inside.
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

/// Frames of 1/8 s real time at the run's time scale 2 are 0.25 s of game time: one use
/// step each, so use lengths count exactly.
class PowerupTest : public RunFixture {
protected:
    static constexpr float kUseFrame = 0.125f;
    void useFrames(int count) {
        for (int i = 0; i < count; ++i) {
            world.step(kUseFrame);
        }
    }
    bool isOn(PowerupKind kind) {
        switch (kind) {
            case PowerupKind::Parabola:
                return player()->isParabolaPowerup;
            case PowerupKind::Shield:
                return player()->isShieldPowerup && spawner->shieldPowerUp->activeSelf();
            case PowerupKind::Invincibility:
                break;
        }
        return hud->isInvincible && player()->isInvincibilityPowerup;
    }
    Ref<GameObject> buttonOf(PowerupKind kind) {
        return kind == PowerupKind::Parabola ? hud->parabolaPowerUpButton
               : kind == PowerupKind::Shield ? hud->shieldPowerUpButton
                                             : hud->invincibilityPowerUpButton;
    }
};

TEST_F(PowerupTest, UseLastsItsUpgradeLengthThenEndsByKindAndFreesTheButton) {
    struct Case {
        PowerupKind kind;
        int upgrade;
        const char* path;
        int endSteps;  // 0.25 s steps after the timer: shield blinks 3 s, invincibility 1 s
    };
    const Case cases[] = {
        {PowerupKind::Parabola, 1, "Canvas/HUD/ParabolaPowerUp/Button", 0},
        {PowerupKind::Shield, 1, "Canvas/HUD/ShieldPowerUp/Button", 12},
        {PowerupKind::Invincibility, 1, "Canvas/HUD/InvincibilityPowerUp/Button", 4},
        {PowerupKind::Shield, 2, "Canvas/HUD/ShieldPowerUp/Button", 12},
        {PowerupKind::Parabola, 3, "Canvas/HUD/ParabolaPowerUp/Button", 0},
    };
    int usedToday = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " upgrade " + std::to_string(c.upgrade));
        const PowerupNames& names = powerupNames(c.kind);
        PrefStore::setInt(names.countKey, 2);
        PrefStore::setInt(names.upgradeKey, c.upgrade);
        run->backToMenu();
        startLevel(7, true);
        ASSERT_NE(player(), nullptr);
        press(c.path);
        ++usedToday;
        EXPECT_EQ(PrefStore::getInt(names.countKey), 1);
        EXPECT_EQ(PrefStore::getInt(keys::kPowerupsUsedToday), usedToday);
        EXPECT_FALSE(interactable(buttonOf(c.kind)));
        EXPECT_TRUE(isOn(c.kind));

        const int timerSteps = (5 * c.upgrade + 5) * 2 * 4;
        useFrames(timerSteps / 2);
        EXPECT_NEAR(fill(buttonOf(c.kind)), 0.5f, 0.02f);
        useFrames(timerSteps / 2 + c.endSteps - 2);
        EXPECT_TRUE(isOn(c.kind)) << "ended early";
        EXPECT_FALSE(interactable(buttonOf(c.kind)));
        useFrames(2);
        EXPECT_FALSE(isOn(c.kind)) << "still on";
        EXPECT_TRUE(interactable(buttonOf(c.kind)));
        EXPECT_FLOAT_EQ(fill(buttonOf(c.kind)), 1.0f);
    }
}

TEST_F(PowerupTest, ShieldFloorMovesUnderTheCharacterAndBlinksThreeTimesAtTheEnd) {
    PrefStore::setInt(keys::kShieldCount, 1);
    startLevel(7, true);
    run->spawnedPlayer->transform().setPosition({12.5f, 0.0f, 0.0f});
    press("Canvas/HUD/ShieldPowerUp/Button");
    const Vec3 floor = spawner->shieldPowerUp->transform().position();
    EXPECT_FLOAT_EQ(floor.x, 12.5f);
    EXPECT_FLOAT_EQ(floor.y, -6.0f);

    SpriteRenderer* visible = spawner->shieldPowerUp->transform()
                                  .find("platform")
                                  ->gameObject()
                                  .getComponent<SpriteRenderer>();
    useFrames(78);
    std::string blinks;
    for (int step = 0; step < 16; ++step) {
        useFrames(1);
        blinks += visible->enabled() ? '1' : '0';
    }
    // Visible through the timer, then off, on, off, on, off, on for 0.5 s (two frames) each.
    const std::size_t firstOff = blinks.find('0');
    ASSERT_NE(firstOff, std::string::npos) << blinks;
    EXPECT_GE(firstOff, 1u) << blinks;
    EXPECT_EQ(blinks.substr(firstOff, 11), "00110011001") << blinks;
    EXPECT_FALSE(spawner->shieldPowerUp->activeSelf());
}

TEST_F(PowerupTest, TutorialUseStartsTheLevelAndStaysOnForFree) {
    struct Case {
        int level;
        PowerupKind kind;
        const char* path;
    };
    const Case cases[] = {
        {2, PowerupKind::Parabola, "Canvas/HUD/ParabolaPowerUp/Button"},
        {3, PowerupKind::Shield, "Canvas/HUD/ShieldPowerUp/Button"},
        {4, PowerupKind::Invincibility, "Canvas/HUD/InvincibilityPowerUp/Button"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        run->backToMenu();
        PrefStore::deleteKey(keys::kIsTutorialShown);
        startLevel(c.level);
        ASSERT_FALSE(run->spawnedPlayer);
        press(c.path);
        ASSERT_NE(player(), nullptr) << "the level did not start";
        EXPECT_FALSE(shown(c.path));
        EXPECT_FALSE(shown("Canvas/HUD/Tutorial" + std::to_string(c.level)));
        EXPECT_TRUE(isOn(c.kind));
        if (c.kind == PowerupKind::Shield) {
            EXPECT_FLOAT_EQ(spawner->shieldPowerUp->transform().position().x, 0.0f)
                << "a tutorial floor stays where the template put it";
        }
        useFrames(400);
        EXPECT_TRUE(isOn(c.kind)) << "a tutorial use lasts the whole level";
        EXPECT_EQ(PrefStore::getInt(powerupNames(c.kind).countKey), 0);
        EXPECT_EQ(PrefStore::getInt(keys::kPowerupsUsedToday), 0);
    }
}

TEST_F(PowerupTest, NoneOwnedOutsideItsTutorialLevelDoesNothing) {
    startLevel(7, true);
    press("Canvas/HUD/ShieldPowerUp/Button");
    EXPECT_FALSE(isOn(PowerupKind::Shield));
    EXPECT_TRUE(interactable(hud->shieldPowerUpButton));
    EXPECT_FALSE(hud->shieldPowerupCoroutine);
}

TEST_F(PowerupTest, PauseFreezesTheBarTimeAndARunningUseUntilResume) {
    PrefStore::setInt(keys::kInvincibilityCount, 1);
    startLevel(7, true);
    press("Canvas/HUD/InvincibilityPowerUp/Button");
    useFrames(8);
    const float fillBefore = fill(hud->invincibilityPowerUpButton);
    press("Canvas/HUD/Pause");
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(run->isPause);
    EXPECT_FALSE(hud->moveSlider);
    EXPECT_TRUE(shown("Canvas/Pause"));
    EXPECT_FALSE(shown("Canvas/PauseWithNativeAd"));
    const float barBefore = bar->value();
    useFrames(400);
    EXPECT_FLOAT_EQ(fill(hud->invincibilityPowerUpButton), fillBefore);
    EXPECT_FLOAT_EQ(bar->value(), barBefore);
    EXPECT_TRUE(isOn(PowerupKind::Invincibility));

    press("Canvas/Pause/Resume");
    EXPECT_FLOAT_EQ(Time::timeScale(), 2.0f);
    EXPECT_FALSE(run->isPause);
    EXPECT_TRUE(hud->moveSlider);
    EXPECT_FALSE(shown("Canvas/Pause"));
    useFrames(4);
    EXPECT_LT(fill(hud->invincibilityPowerUpButton), fillBefore);
}

TEST_F(HudTest, WalkButtonsHoldWhilePressed) {
    startLevel(7, true);
    ASSERT_TRUE(shown("Canvas/HUD/Right"));
    GameObject* right = world.findPath("Canvas/HUD/Right");
    ASSERT_TRUE(world.system<EventSystem>().tapObject(*right));
    frame();
    EXPECT_TRUE(player()->isWalkingRight);
    EXPECT_FALSE(player()->isWalkingLeft);
    frame();
    EXPECT_FALSE(player()->isWalkingRight);
}

}  // namespace
}  // namespace leap
