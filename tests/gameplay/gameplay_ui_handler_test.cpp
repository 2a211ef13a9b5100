/*
 * Plays the game through its screens and checks the in-run controls: tutorial groups, the swinging
 * power bar, powerup buttons, pausing and walking. A harness starts levels and presses buttons by
 * their path, and the tests then read the state of the run, the player and the controls. Most
 * checks depend on exact time, so frames are stepped by hand and counted. Preferences carry over
 * between cases that share one harness, so counts and tutorial flags are set before a level
 * starts.
 */
#include "gameplay/gameplay_ui_handler.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/powerup_kind.hpp"
#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "platform/app/application.hpp"
#include "platform/engine/time.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "support/game_harness.hpp"

namespace leap {
namespace {

// A reference to no object counts as not interactable; an existing one must carry a Button.
bool interactable(const Ref<GameObject>& button) {
    return button && button->getComponent<Button>()->interactable();
}

// The fill shows how much of a running use is left: about 0.5 half way through, and 1 again once
// the button is free.
float fill(const Ref<GameObject>& button) {
    return button->getComponent<Image>()->fillAmount();
}

/// The main menu of a player who has had the first-run gift, so a run starts without
/// powerups, with the special offers of the start closed.
class HudTest : public ::testing::Test {
protected:
    HudTest() { game.closeSpecialOffers(); }
    // Static, so it can be handed to the harness as a plain callback while the fixture's members
    // are still being initialised.
    static void giftAlreadyGiven(MemoryStore& store) { store.setInt(keys::kFreePowerupsGiven, 1); }
    test::GameHarness game{1234, giftAlreadyGiven};
};

TEST_F(HudTest, TutorialLevelsShowOnlyTheirGroupAndPowerup) {
    struct Case {
        int level;
        bool parabola, shield, invincibility, counts;
    };
    // Levels 2 to 4 each offer a single powerup without a count, level 1 offers none, and level 5
    // offers all three with counts.
    const Case cases[] = {
        {1, false, false, false, false}, {2, true, false, false, false},
        {3, false, true, false, false},  {4, false, false, true, false},
        {5, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        game.run().backToMenu();
        // The earlier case may have marked the tutorial as shown. Without the key, the next level
        // opens in its tutorial phase again.
        game.services().prefs().deleteKey(keys::kIsTutorialShown);
        ASSERT_TRUE(game.playLevel(c.level));
        for (int group = 1; group <= 5; ++group) {
            // Exactly one group may be visible, the one with the level's own number, so a group
            // left over from the previous case fails here.
            EXPECT_EQ(game.isShown("Canvas/GamePlayScreen/Tutorial" + std::to_string(group)),
                      group == c.level)
                << "group " << group;
        }
        EXPECT_EQ(game.isShown("Canvas/GamePlayScreen/ParabolaPowerUp/Button"), c.parabola);
        EXPECT_EQ(game.isShown("Canvas/GamePlayScreen/ShieldPowerUp/Button"), c.shield);
        EXPECT_EQ(game.isShown("Canvas/GamePlayScreen/InvincibilityPowerUp/Button"),
                  c.invincibility);
        EXPECT_EQ(game.isShown("Canvas/GamePlayScreen/ShieldPowerUp/Count"), c.counts && c.shield);
        EXPECT_FALSE(game.run().spawnedPlayer) << "the tutorial phase has no character yet";
    }
}

TEST_F(HudTest, LevelOneLessonHoldsTheBarAtFullPowerAfterTapToPlay) {
    ASSERT_TRUE(game.playLevel(1));
    ASSERT_TRUE(game.press("Canvas/GamePlayScreen/Tutorial1/TapToPlay"));
    ASSERT_TRUE(game.run().spawnedPlayer);
    EXPECT_FALSE(game.isShown("Canvas/GamePlayScreen/Tutorial1"));
    EXPECT_FALSE(game.hud().moveSlider);
    EXPECT_TRUE(game.hud().stopingSliderForTutorial);
    EXPECT_TRUE(game.isShown("Canvas/GamePlayScreen/JumpHint"));
    // The bar's centre is full power, since power is 100 minus the distance from 0. The lesson
    // holds the bar there, so the first jump cannot miss for lack of timing.
    EXPECT_FLOAT_EQ(game.bar().value(), 0.0f);
    EXPECT_FLOAT_EQ(game.hud().jumpPower, 100.0f);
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
        game.levels().levelNumber = 2;
        // With the tutorial marked as shown, the restart goes straight into play with the bar
        // moving from its lower end.
        game.services().prefs().setInt(keys::kIsTutorialShown, 1);
        game.hud().sliderSpeed = c.speed;
        game.run().restartLevel();
        ASSERT_TRUE(game.hud().moveSlider);
        ASSERT_FLOAT_EQ(game.bar().value(), -100.0f);
        // Speed 2.5 gives 80 steps and speed 7 gives 28, which ends at 96. The bar therefore never
        // turns back within the loop, and the centre is crossed once.
        const int stepsToTop = static_cast<int>(200.0f / c.speed);
        bool stopped = false;
        for (int i = 0; i < stepsToTop && !stopped; ++i) {
            game.frames();
            stopped = game.hud().stopingSliderForTutorial;
            if (!stopped) {
                // A value the bar passes without stopping must lie more than 1 from the centre. At
                // speed 7 the nearest is -2, so the bar runs on; at speed 2.5 it stops on the 40th
                // step.
                EXPECT_GT(std::fabs(game.bar().value()), 1.0f);
            }
        }
        EXPECT_EQ(stopped, c.stops);
        if (stopped) {
            EXPECT_FLOAT_EQ(game.bar().value(), 0.0f);
            EXPECT_FALSE(game.hud().moveSlider);
            EXPECT_TRUE(game.isShown("Canvas/GamePlayScreen/JumpHint"));
        }
    }
}

TEST_F(HudTest, BarSwingsBetweenItsTurningPointsAndPowerFallsOffTowardsTheEnds) {
    ASSERT_TRUE(game.playLevel(7));
    game.hud().sliderSpeed = 40.0f;
    // The value and both direction flags are set together, so the sequence below does not depend
    // on where the bar was when the level opened.
    game.bar().setValue(0.0f);
    game.hud().increaseSlider = true;
    game.hud().decreaseSlider = false;
    // A step past an end is cut to the end and turns the bar: 80 + 40 becomes 100, then 60. At 40
    // the power is 60, and at either end it is 0.
    const float expected[] = {40.0f, 80.0f, 100.0f, 60.0f, 20.0f, -20.0f, -60.0f, -100.0f, -60.0f};
    for (float value : expected) {
        game.frames();
        EXPECT_FLOAT_EQ(game.bar().value(), value);
        EXPECT_FLOAT_EQ(game.hud().jumpPower, 100.0f - std::fabs(value));
    }
}

/// Frames of 1/8 s real time at the run's time scale 2 are 0.25 s of game time: one use
/// step each, so use lengths count exactly.
class PowerupTest : public HudTest {
protected:
    static constexpr float kUseFrame = 0.125f;
    void useFrames(int count) {
        for (int i = 0; i < count; ++i) {
            game.world().step(kUseFrame);
        }
    }
    // A powerup counts as on only when its parts agree: the shield needs the player's flag and an
    // active floor, invincibility needs the flags of both the controls and the player.
    bool isOn(PowerupKind kind) {
        switch (kind) {
            case PowerupKind::Parabola:
                return game.player()->isParabolaPowerup;
            case PowerupKind::Shield:
                return game.player()->isShieldPowerup && game.spawner().shieldPowerUp->activeSelf();
            // Handled by the return after the switch, which also gives the function a result on
            // every path.
            case PowerupKind::Invincibility:
                break;
        }
        return game.hud().isInvincible && game.player()->isInvincibilityPowerup;
    }
    Ref<GameObject> buttonOf(PowerupKind kind) { return game.hud().powerup(kind).button; }
};

TEST_F(PowerupTest, UseLastsItsUpgradeLengthThenEndsByKindAndFreesTheButton) {
    struct Case {
        PowerupKind kind;
        int upgrade;
        const char* path;
        int endSteps;  // 0.25 s steps after the timer: shield blinks 3 s, invincibility 1 s
    };
    const Case cases[] = {
        {PowerupKind::Parabola, 1, "Canvas/GamePlayScreen/ParabolaPowerUp/Button", 0},
        {PowerupKind::Shield, 1, "Canvas/GamePlayScreen/ShieldPowerUp/Button", 12},
        {PowerupKind::Invincibility, 1, "Canvas/GamePlayScreen/InvincibilityPowerUp/Button", 4},
        {PowerupKind::Shield, 2, "Canvas/GamePlayScreen/ShieldPowerUp/Button", 12},
        {PowerupKind::Parabola, 3, "Canvas/GamePlayScreen/ParabolaPowerUp/Button", 0},
    };
    // Going back to the menu does not reset today's count, so it grows by one with each case.
    int usedToday = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " upgrade " + std::to_string(c.upgrade));
        const PowerupKindInfo& names = powerupInfo(c.kind);
        // Two are owned, so the press must take exactly one and leave one.
        game.services().prefs().setInt(names.countKey, 2);
        game.services().prefs().setInt(names.upgradeKey, c.upgrade);
        game.run().backToMenu();
        ASSERT_TRUE(game.playLevel(7, true));
        ASSERT_NE(game.player(), nullptr);
        ASSERT_TRUE(game.press(c.path));
        ++usedToday;
        EXPECT_EQ(game.services().prefs().getInt(names.countKey), 1);
        EXPECT_EQ(game.services().prefs().getInt(keys::kPowerupsUsedToday), usedToday);
        EXPECT_FALSE(interactable(buttonOf(c.kind)));
        EXPECT_TRUE(isOn(c.kind));

        // An upgrade of 1 lasts 5 * 1 + 5 = 10 s of real time, which is 20 s at time scale 2 and
        // 80 steps of 0.25 s. Upgrades 2 and 3 give 120 and 160 steps.
        const int timerSteps = (5 * c.upgrade + 5) * 2 * 4;
        useFrames(timerSteps / 2);
        EXPECT_NEAR(fill(buttonOf(c.kind)), 0.5f, 0.02f);
        // Stops two steps before the expected end. For the first shield case that is step 90 of 80
        // + 12, when it must still be on and its button still locked.
        useFrames(timerSteps / 2 + c.endSteps - 2);
        EXPECT_TRUE(isOn(c.kind)) << "ended early";
        EXPECT_FALSE(interactable(buttonOf(c.kind)));
        // The last two steps reach the expected end, so a use may finish at most two steps early.
        useFrames(2);
        EXPECT_FALSE(isOn(c.kind)) << "still on";
        EXPECT_TRUE(interactable(buttonOf(c.kind)));
        EXPECT_FLOAT_EQ(fill(buttonOf(c.kind)), 1.0f);
    }
}

TEST_F(PowerupTest, ShieldFloorMovesUnderTheCharacterAndBlinksThreeTimesAtTheEnd) {
    game.services().prefs().setInt(keys::kShieldCount, 1);
    ASSERT_TRUE(game.playLevel(7, true));
    // Moving the character away from the start shows that the floor takes its x position from the
    // character.
    game.run().spawnedPlayer->transform().setPosition({12.5f, 0.0f, 0.0f});
    // Read before the press, because the press moves the floor.
    const float laidOutY = game.spawner().shieldPowerUp->transform().position().y;
    ASSERT_TRUE(game.press("Canvas/GamePlayScreen/ShieldPowerUp/Button"));
    const Vec3 floor = game.spawner().shieldPowerUp->transform().position();
    EXPECT_FLOAT_EQ(floor.x, 12.5f);
    EXPECT_FLOAT_EQ(floor.y, laidOutY) << "the floor keeps the height the layout gave it";

    // The blinking is done by this child's renderer while the floor object itself stays active, so
    // the renderer is what has to be sampled.
    SpriteRenderer* visible = game.spawner()
                                  .shieldPowerUp->transform()
                                  .find("platform")
                                  ->gameObject()
                                  .getComponent<SpriteRenderer>();
    // Stops at step 78 of the 80 timer steps. The 16 samples then run to step 94, past the 12
    // blinking steps that end at 92.
    useFrames(78);
    std::string blinks;
    for (int step = 0; step < 16; ++step) {
        useFrames(1);
        blinks += visible->enabled() ? '1' : '0';
    }
    // Visible through the timer, then off, on, off, on, off, on for 0.5 s (two frames) each.
    const std::size_t firstOff = blinks.find('0');
    ASSERT_NE(firstOff, std::string::npos) << blinks;
    // At least one visible sample must come first, or the blinking started before the timer ran
    // out.
    EXPECT_GE(firstOff, 1u) << blinks;
    // Eleven samples cover three dark spells, the two lit spells between them and the first frame
    // of the last lit one.
    EXPECT_EQ(blinks.substr(firstOff, 11), "00110011001") << blinks;
    EXPECT_FALSE(game.spawner().shieldPowerUp->activeSelf());
}

TEST_F(PowerupTest, TutorialUseStartsTheLevelAndStaysOnForFree) {
    struct Case {
        int level;
        PowerupKind kind;
        const char* path;
    };
    const Case cases[] = {
        {2, PowerupKind::Parabola, "Canvas/GamePlayScreen/ParabolaPowerUp/Button"},
        {3, PowerupKind::Shield, "Canvas/GamePlayScreen/ShieldPowerUp/Button"},
        {4, PowerupKind::Invincibility, "Canvas/GamePlayScreen/InvincibilityPowerUp/Button"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        game.run().backToMenu();
        // Each lesson needs its tutorial phase, where no character exists yet and pressing the
        // powerup is what starts the level.
        game.services().prefs().deleteKey(keys::kIsTutorialShown);
        ASSERT_TRUE(game.playLevel(c.level));
        ASSERT_FALSE(game.run().spawnedPlayer);
        ASSERT_TRUE(game.press(c.path));
        ASSERT_NE(game.player(), nullptr) << "the level did not start";
        EXPECT_FALSE(game.isShown(c.path));
        EXPECT_FALSE(game.isShown("Canvas/GamePlayScreen/Tutorial" + std::to_string(c.level)));
        EXPECT_TRUE(isOn(c.kind));
        if (c.kind == PowerupKind::Shield) {
            EXPECT_FLOAT_EQ(game.spawner().shieldPowerUp->transform().position().x, 0.0f)
                << "a tutorial floor stays where the template put it";
        }
        // 400 frames are 100 s of game time, five times the 20 s that a use lasts at upgrade 1.
        useFrames(400);
        EXPECT_TRUE(isOn(c.kind)) << "a tutorial use lasts the whole level";
        // Nothing was owned, so the count must stay at 0 rather than drop to -1, and the use does
        // not count towards today's total.
        EXPECT_EQ(game.services().prefs().getInt(powerupInfo(c.kind).countKey), 0);
        EXPECT_EQ(game.services().prefs().getInt(keys::kPowerupsUsedToday), 0);
    }
}

TEST_F(PowerupTest, NoneOwnedOutsideItsTutorialLevelDoesNothing) {
    ASSERT_TRUE(game.playLevel(7, true));
    // The button can be pressed with none owned. The press must start no use and leave the button
    // free.
    ASSERT_TRUE(game.press("Canvas/GamePlayScreen/ShieldPowerUp/Button"));
    EXPECT_FALSE(isOn(PowerupKind::Shield));
    EXPECT_TRUE(interactable(game.hud().powerup(PowerupKind::Shield).button));
    EXPECT_FALSE(game.hud().powerup(PowerupKind::Shield).use);
}

TEST_F(PowerupTest, PauseFreezesTheBarTimeAndARunningUseUntilResume) {
    game.services().prefs().setInt(keys::kInvincibilityCount, 1);
    ASSERT_TRUE(game.playLevel(7, true));
    ASSERT_TRUE(game.press("Canvas/GamePlayScreen/InvincibilityPowerUp/Button"));
    // Eight frames are 2 s of game time, enough for the fill to drop well before the use ends.
    useFrames(8);
    const float fillBefore = fill(game.hud().powerup(PowerupKind::Invincibility).button);
    ASSERT_TRUE(game.press("Canvas/GamePlayScreen/PauseButton"));
    EXPECT_FLOAT_EQ(game.world().time().timeScale(), 0.0f);
    EXPECT_TRUE(game.run().isPause);
    EXPECT_FALSE(game.hud().moveSlider);
    EXPECT_TRUE(game.isShown("Canvas/PauseScreen"));
    EXPECT_FALSE(game.isShown("Canvas/PauseScreenWithNativeAd"));
    const float barBefore = game.bar().value();
    // At time scale 0 these frames add no game time. Were the clock still running, 100 s would
    // have outlasted the use.
    useFrames(400);
    EXPECT_FLOAT_EQ(fill(game.hud().powerup(PowerupKind::Invincibility).button), fillBefore);
    EXPECT_FLOAT_EQ(game.bar().value(), barBefore);
    EXPECT_TRUE(isOn(PowerupKind::Invincibility));

    ASSERT_TRUE(game.press("Canvas/PauseScreen/Panel/ResumeButton"));
    EXPECT_FLOAT_EQ(game.world().time().timeScale(), 2.0f);
    EXPECT_FALSE(game.run().isPause);
    EXPECT_TRUE(game.hud().moveSlider);
    EXPECT_FALSE(game.isShown("Canvas/PauseScreen"));
    // The fill must fall again from where it stood, which shows that the use was held and not
    // cancelled.
    useFrames(4);
    EXPECT_LT(fill(game.hud().powerup(PowerupKind::Invincibility).button), fillBefore);
}

TEST_F(HudTest, LosingTheWindowDuringARunOpensThePauseScreen) {
    Application& app = game.world().system<Application>();
    ASSERT_TRUE(game.playLevel(7, true));
    ASSERT_FLOAT_EQ(game.world().time().timeScale(), 2.0f);
    app.setInBackground(true);
    // The window change is acted on within one frame.
    game.frames(1);
    EXPECT_TRUE(game.isShown("Canvas/PauseScreen"));
    EXPECT_TRUE(game.run().isPause);
    EXPECT_FALSE(game.hud().moveSlider);
    EXPECT_FLOAT_EQ(game.world().time().timeScale(), 0.0f);
    const std::vector<std::string> events = game.designEvents();
    // The screen opens without a button event, so leaving the window is not counted as a press.
    EXPECT_EQ(
        std::count(events.begin(), events.end(), "ButtonClickedEvents:GameplayScreen:PauseButton"),
        0)
        << "nobody pressed the pause button";

    // Only the resume button restarts time; returning to the window does not.
    app.setInBackground(false);
    game.frames(2);
    EXPECT_TRUE(game.isShown("Canvas/PauseScreen")) << "coming back leaves the run paused";
    EXPECT_FLOAT_EQ(game.world().time().timeScale(), 0.0f);
    ASSERT_TRUE(game.press("Canvas/PauseScreen/Panel/ResumeButton"));
    EXPECT_FLOAT_EQ(game.world().time().timeScale(), 2.0f);

    // After a resume, the next loss of the window has to pause again, so the reaction is not
    // limited to once per run.
    app.setInBackground(true);
    game.frames(1);
    EXPECT_TRUE(game.isShown("Canvas/PauseScreen")) << "every trip to the background pauses";
    EXPECT_FLOAT_EQ(game.world().time().timeScale(), 0.0f);
}

TEST_F(HudTest, LosingTheWindowOutsideARunInPlayOpensNoPauseScreen) {
    Application& app = game.world().system<Application>();
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    // The cases share one game, and the main menu has to come first because the other two start a
    // level.
    const Case cases[] = {
        {"main menu", [] {}},
        {"level complete",
         [this] {
             // A failed assertion here leaves only the lambda; the loop below carries on with its
             // checks.
             ASSERT_TRUE(game.playLevel(7, true));
             game.menu().showLevelCompleteScreen();
         }},
        {"level failed",
         [this] {
             ASSERT_TRUE(game.playLevel(7, true));
             game.menu().showLevelFailScreen();
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        test.arrange();
        game.frames(1);
        // The screens may run at different time scales, so the check is that the value does not
        // change, not that it equals a fixed number.
        const float scale = game.world().time().timeScale();
        app.setInBackground(true);
        game.frames(1);
        EXPECT_FALSE(game.isShown("Canvas/PauseScreen"));
        EXPECT_FALSE(game.isShown("Canvas/PauseScreenWithNativeAd"));
        EXPECT_FALSE(game.run().isPause);
        EXPECT_FLOAT_EQ(game.world().time().timeScale(), scale);
        // Brings the window back, so that the next case sees a real change to the background.
        app.setInBackground(false);
        game.frames(1);
    }
}

TEST_F(HudTest, LosingTheWindowWhilePausedChangesNothing) {
    ASSERT_TRUE(game.playLevel(7, true));
    ASSERT_TRUE(game.press("Canvas/GamePlayScreen/PauseButton"));
    ASSERT_TRUE(game.isShown("Canvas/PauseScreen"));
    // An unchanged number of events shows that the pause is not reported a second time.
    const std::size_t eventsBefore = game.designEvents().size();
    game.world().system<Application>().setInBackground(true);
    game.frames(1);
    EXPECT_EQ(game.designEvents().size(), eventsBefore);
    // One press must be enough to get back into the run, so no second pause may have been stacked
    // on the first.
    ASSERT_TRUE(game.press("Canvas/PauseScreen/Panel/ResumeButton"));
    EXPECT_FALSE(game.isShown("Canvas/PauseScreen"));
    EXPECT_FLOAT_EQ(game.world().time().timeScale(), 2.0f);
}

TEST_F(HudTest, WalkButtonsHoldWhilePressed) {
    ASSERT_TRUE(game.playLevel(7, true));
    ASSERT_TRUE(game.isShown("Canvas/GamePlayScreen/WalkRightButton"));
    GameObject* right = game.world().findPath("Canvas/GamePlayScreen/WalkRightButton");
    // A tap holds the button for a single frame: the player walks right in the first frame and has
    // stopped by the second.
    ASSERT_TRUE(game.world().system<EventSystem>().tapObject(*right));
    game.frames();
    EXPECT_TRUE(game.player()->isWalkingRight);
    EXPECT_FALSE(game.player()->isWalkingLeft);
    game.frames();
    EXPECT_FALSE(game.player()->isWalkingRight);
}

}  // namespace
}  // namespace leap
