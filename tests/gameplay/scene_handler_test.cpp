/*
 * Plays runs of the game through the test harness and checks how the run, the character, the HUD,
 * the menus and the saved preferences change together. A test usually brings a level to a settled
 * character, forces a situation by writing run fields or moving the character, then steps frames
 * until the outcome shows. A moved character falls, lands or respawns in those later frames, not
 * in the call that moved it. Old and new characters are told apart through a Ref, which tests
 * false once its object is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/services.hpp"
#include "gameplay/platform_handler.hpp"
#include "platform/engine/time.hpp"
#include "platform/engine/world.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "platform/ui/button.hpp"
#include "scenes/prefabs/hazard_prefabs.hpp"
#include "support/game_harness.hpp"

namespace leap {
namespace {

/// A normal Classic start of a level without tutorial, with the character settled on the
/// initial platform.
void startSettled(test::GameHarness& game, int level) {
    // A failed ASSERT returns from this helper alone; the calling test carries on with a level
    // that did not start.
    ASSERT_TRUE(game.playLevel(level));
    ASSERT_TRUE(game.settle());
}

/// Moves the character far past the last platform, so it drops into the fall zone.
void pushIntoGap(test::GameHarness& game) {
    game.run().spawnedPlayer->transform().setPosition({500.0f, -3.0f, 0.0f});
}

/// Steps until the run has a character other than `old`.
bool waitForRespawn(test::GameHarness& game, const Ref<PlayerController>& old) {
    // The null check keeps a moment without any character from counting as a respawn, since null
    // also differs from the old pointer.
    return game.frameUntil([&] {
        const PlayerController* now = game.player();
        return now != nullptr && now != old.get();
    });
}

void tap(test::GameHarness& game) {
    Input& input = game.world().system<Input>();
    input.pressPointer(0, {270.0f, 300.0f});
    game.frames();
    input.releasePointer(0, {270.0f, 300.0f});
    game.frames();
}

TEST(SceneHandler, NormalStartLaysOutSpawnsAndReportsTheStart) {
    test::GameHarness game;
    startSettled(game, 7);
    EXPECT_EQ(game.menu().currentState, MenuStates::GAMEPLAY);
    EXPECT_FLOAT_EQ(game.world().time().timeScale(), 2.0f);
    EXPECT_TRUE(game.run().isGamePlay);
    EXPECT_EQ(game.run().Lives, 3);
    EXPECT_TRUE(game.hud().gameObject().activeSelf());
    EXPECT_TRUE(game.hud().moveSlider);
    EXPECT_FALSE(game.spawner().allSpawnedPlatforms.empty());
    // An entry is status, level and event name joined by colons; 1 is a start, and later tests
    // expect 2 for a completion and 3 for a failure.
    EXPECT_EQ(game.progressionEvents(), (std::vector<std::string>{"1:Level_7:Level_Progress"}));
    EXPECT_EQ(game.hud().LivesText->text(), "3");
    EXPECT_EQ(game.services().prefs().getInt(keys::kIsTutorialShown), 1);
}

struct TutorialCase {
    int level;
    /// Index of the tutorial group shown, or -1 when the level starts at once.
    int group;
};

// The suite takes its test name suffixes from this text, so it must stay unique per case and hold
// just letters, digits and underscores, as in Level3.
void PrintTo(const TutorialCase& c, std::ostream* out) {
    *out << "Level" << c.level;
}

class TutorialStart : public ::testing::TestWithParam<TutorialCase> {};

// The first startLevel call shows a tutorial group and stops there; the second hides it and lays
// out the level. A level without tutorial is laid out by the first call, and must still have
// platforms and a character after the second.
TEST_P(TutorialStart, ShowsOnlyTheLevelsGroupAndLaysOutNothingUntilStartedAgain) {
    const TutorialCase& c = GetParam();
    test::GameHarness game;
    game.storeLevel(c.level);
    game.run().start();
    game.run().startLevel();
    const std::vector<Ref<GameObject>>* groups[] = {
        &game.hud().TutroialObjects, &game.hud().TutroialObjects2, &game.hud().TutroialObjects3,
        &game.hud().TutroialObjects4, &game.hud().TutroialObjects5};
    // Group -1 matches no index, so a level without tutorial expects all five groups hidden.
    for (int g = 0; g < 5; ++g) {
        EXPECT_EQ((*groups[g])[0]->activeSelf(), g == c.group) << "group " << g + 1;
    }
    EXPECT_EQ(game.spawner().allSpawnedPlatforms.empty(), c.group >= 0);
    EXPECT_EQ(static_cast<bool>(game.run().spawnedPlayer), c.group < 0);

    game.run().startLevel();
    EXPECT_FALSE(game.spawner().allSpawnedPlatforms.empty());
    EXPECT_TRUE(game.run().spawnedPlayer);
    for (int g = 0; g < 5; ++g) {
        EXPECT_FALSE((*groups[g])[0]->activeSelf());
    }
    // Restarting a tutorial level shows its tutorial again.
    game.run().restartLevel();
    EXPECT_EQ(game.spawner().allSpawnedPlatforms.empty(), c.group >= 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, TutorialStart,
                         ::testing::Values(TutorialCase{1, 0}, TutorialCase{3, 2},
                                           TutorialCase{5, 4}, TutorialCase{6, -1}),
                         ::testing::PrintToStringParamName());

TEST(SceneHandler, LaunchForgetsATutorialFlagLeftOnAnEarlyLevel) {
    test::GameHarness game;
    game.services().prefs().setInt(keys::kIsTutorialShown, 1);
    game.services().prefs().setInt(keys::kLevelNumber, 2);
    game.run().start();
    // The fallback of -1 tells a key that is gone from one that still holds 0 or 1.
    EXPECT_EQ(game.services().prefs().getInt(keys::kIsTutorialShown, -1), -1);
}

TEST(PlayerController, TapJumpsOnceFromTheGroundAndCountsTheJump) {
    test::GameHarness game;
    startSettled(game, 7);
    const Ref<PlayerController> player = game.player();
    const float groundY = player->transform().position().y;
    // Full power, so the jump's height is known.
    game.hud().sliderSpeed = 0.0f;
    // With the speed at zero the bar keeps this value through the frames that tap steps, so the
    // jump's power does not depend on timing.
    game.bar().setValue(0.0f);
    tap(game);
    EXPECT_EQ(game.services().prefs().getInt(keys::kJumpsDoneToday), 1);
    EXPECT_FALSE(game.hud().moveSlider);
    ASSERT_TRUE(game.frameUntil([&] { return player && !player->isGrounded; }, 30));
    game.frames(5);
    EXPECT_GT(player->transform().position().y, groundY + 0.3f);

    // A tap in mid-air freezes the bar and does not jump.
    game.hud().moveSlider = true;
    // The first tap already stopped the bar, so it was set moving again; otherwise the check that
    // it stops would pass without this tap.
    tap(game);
    EXPECT_EQ(game.services().prefs().getInt(keys::kJumpsDoneToday), 1);
    EXPECT_FALSE(game.hud().moveSlider);
}

TEST(PlayerController, OrdinaryFallCostsOneLifeAndRespawnsWithTheCoinsButNoLifeBack) {
    test::GameHarness game;
    startSettled(game, 7);
    const Ref<PlayerController> first = game.player();
    first->coinsCollected = 4;
    // Copied before the fall: the new character must appear at the spawn point of the platform at
    // index 1.
    const Vec3 revivePoint = game.spawner()
                                 .allSpawnedPlatforms[1]
                                 ->getComponent<platformHandler>()
                                 ->playerSpawnPosition->position();
    pushIntoGap(game);
    ASSERT_TRUE(waitForRespawn(game, first));

    EXPECT_EQ(game.run().Lives, 2);
    EXPECT_EQ(game.hud().LivesText->text(), "2");
    EXPECT_EQ(game.services().prefs().getInt(keys::kDiedToday), 1);
    EXPECT_FALSE(game.run().isRevivedOnce);
    EXPECT_EQ(game.player()->coinsCollected, 4);
    EXPECT_EQ(game.run().coinsBeforeFall, 4);
    EXPECT_NEAR(game.player()->transform().position().x, revivePoint.x, 0.05f);
    EXPECT_NEAR(game.player()->transform().position().y, revivePoint.y, 0.05f);
    // The replaced character may still exist on the frame of the respawn; one frame later its Ref
    // must test false.
    game.frames();
    EXPECT_FALSE(first);
}

// Invincibility prevents neither the fall nor the respawn, just their cost: a new character must
// still appear, while lives stay at 3 and the day's deaths at 0.
TEST(PlayerController, FallWithInvincibilityKeepsLivesAndDeathCount) {
    test::GameHarness game;
    startSettled(game, 7);
    game.player()->isInvincibilityPowerup = true;
    const Ref<PlayerController> first = game.player();
    pushIntoGap(game);
    ASSERT_TRUE(waitForRespawn(game, first));
    EXPECT_EQ(game.run().Lives, 3);
    EXPECT_EQ(game.services().prefs().getInt(keys::kDiedToday), 0);
}

TEST(PlayerController, LastLifeHidesTheHudAndOpensTheFailScreenTwoGameSecondsLater) {
    test::GameHarness game;
    startSettled(game, 7);
    game.run().Lives = 1;
    pushIntoGap(game);
    ASSERT_TRUE(game.frameUntil([&] { return game.run().Lives == 0; }));
    // Taken in game time on the frame the last life goes, so the delay measured below does not
    // depend on the time scale.
    const double fellAt = game.world().time().time();
    EXPECT_EQ(game.hud().LivesText->text(), "0");
    EXPECT_FALSE(game.hud().gameObject().activeSelf());
    EXPECT_TRUE(game.run().isGamePlay);

    ASSERT_TRUE(game.frameUntil([&] { return game.levelFail().gameObject().activeSelf(); }));
    const double opened = game.world().time().time() - fellAt;
    EXPECT_GE(opened, 2.0 - 1e-6);
    // At scale 2 a 60 Hz frame is 1/30 s of game time, so the screen may open up to one and a half
    // frames late, which is below 2.05 s.
    EXPECT_LT(opened, 2.0 + 1.5 / 30.0);
    EXPECT_EQ(game.progressionEvents().back(), "3:Level_7:Level_Progress");
    EXPECT_FALSE(game.hud().moveSlider);
    game.frames();
    EXPECT_FALSE(game.player());
}

// Both passes reach the fail screen with no lives left. The first revive lifts them from 0 to 1
// and uses up the run's one revive; the second leaves them at 0, yet still closes the screen and
// brings the HUD back.
TEST(SceneHandler, ReviveAddsExactlyOneLifeOncePerRun) {
    test::GameHarness game;
    startSettled(game, 7);
    for (int death = 0; death < 2; ++death) {
        game.run().Lives = 1;
        ASSERT_TRUE(game.settle());
        pushIntoGap(game);
        ASSERT_TRUE(game.frameUntil([&] { return game.levelFail().gameObject().activeSelf(); }));
        EXPECT_EQ(game.levelFail().reviveBtn->interactable(), death == 0) << "death " << death;
        game.run().Lives = 0;
        game.run().revivePlayer();
        EXPECT_TRUE(game.run().isRevivedOnce);
        EXPECT_EQ(game.run().Lives, death == 0 ? 1 : 0);
        EXPECT_FALSE(game.levelFail().reviveBtn->interactable());
        EXPECT_FALSE(game.levelFail().gameObject().activeSelf());
        EXPECT_TRUE(game.hud().gameObject().activeSelf());
        EXPECT_FLOAT_EQ(game.world().time().timeScale(), 2.0f);
    }
    EXPECT_EQ(game.hud().LivesText->text(), "0");
}

TEST(PlayerController, HazardHitBlocksCompletionAndEndsInTheFallZone) {
    test::GameHarness game;
    startSettled(game, 7);
    const Ref<PlayerController> hit = game.player();
    game.world().instantiate(makeEggPrefab(), hit->transform().position());
    game.frames(2);
    ASSERT_TRUE(hit->hasTouchedFlyingHurdle);

    // Knocked out, it passes the final point on its way down without completing the level.
    const Ref<GameObject>& last = game.spawner().allSpawnedPlatforms.back();
    // FinalArrival completes the level from nearly the same spot, 1.0 above the platform instead
    // of 1.2, so the hazard hit is what must block completion here.
    hit->transform().setPosition(last->transform().position() + Vec3{0.0f, 1.2f, 0.0f});
    ASSERT_TRUE(waitForRespawn(game, hit));
    EXPECT_EQ(game.run().Lives, 2);
    EXPECT_FALSE(game.levelComplete().gameObject().activeSelf());
    EXPECT_EQ(game.progressionEvents().size(), 1u);
    // The flag belongs to the character, so its replacement starts without it.
    EXPECT_FALSE(game.player()->hasTouchedFlyingHurdle);
}

class FinalArrival : public ::testing::TestWithParam<int> {};

TEST_P(FinalArrival, CompletesTheLevelEndsThePowerupsAndOffersOnEvenLevels) {
    const int level = GetParam();
    test::GameHarness game;
    startSettled(game, level);
    game.hud().isInvincible = true;
    const Ref<GameObject>& last = game.spawner().allSpawnedPlatforms.back();
    game.player()->transform().setPosition(last->transform().position() + Vec3{0.0f, 1.0f, 0.0f});
    ASSERT_TRUE(game.frameUntil([&] { return !game.run().isGamePlay; }));
    game.frames(30);
    const std::string complete = "2:Level_" + std::to_string(level) + ":Level_Progress";
    // Index 0 holds the start event, so the completion must come second; at() throws if it was not
    // reported.
    EXPECT_EQ(game.progressionEvents().at(1), complete);
    EXPECT_FALSE(game.hud().isInvincible);
    // Level 8 leaves remainder 0 and must show the offer; level 7 leaves 1 and must not.
    EXPECT_EQ(game.menu().InappPopup->activeSelf(), level % 2 == 0);
    // Shown, or hidden under the offer popup and remembered to come back.
    EXPECT_TRUE(game.levelComplete().gameObject().activeSelf() ||
                game.menu().levelCompleteScreenTemp == &game.levelComplete().gameObject());
    EXPECT_EQ(game.run().Lives, 3);
    EXPECT_TRUE(game.player());
}

INSTANTIATE_TEST_SUITE_P(Levels, FinalArrival, ::testing::Values(7, 8));

TEST(SceneHandler, MainSceneStartShowsThePurchaseErrorWhenStoreDataDidNotLoad) {
    test::GameHarness game;
    game.world().system<Services>().usePurchases(std::make_shared<PurchaseManager>());
    game.run().start();
    EXPECT_TRUE(game.menu().inappsErrorPopup->activeSelf());
}

TEST(PlayerController, WalksWhileGroundedAndHoldingBothButtonsStands) {
    struct Case {
        bool right;
        bool left;
        float direction;
    };
    for (const Case c :
         {Case{true, false, 1.0f}, Case{false, true, -1.0f}, Case{true, true, 0.0f}}) {
        test::GameHarness game;
        startSettled(game, 7);
        PlayerController& player = *game.player();
        const float startX = player.transform().position().x;
        const double startTime = game.world().time().time();
        player.isWalkingRight = c.right;
        player.isWalkingLeft = c.left;
        game.frames(30);
        // Walking covers 0.5 units per second of game time: 30 frames at scale 2 are about 1 s, so
        // about 0.5 units right, 0.5 left, or none.
        const double walked = 0.5 * (game.world().time().time() - startTime);
        EXPECT_NEAR(player.transform().position().x - startX, c.direction * walked, 0.03)
            << c.right << c.left;
    }
}

TEST(SceneHandler, RestartClearsTheRunAndStartsItAgain) {
    test::GameHarness game;
    startSettled(game, 7);
    const Ref<GameObject> oldPlayer = game.run().spawnedPlayer;
    const Ref<GameObject> oldFirst = game.spawner().allSpawnedPlatforms[1];
    // Both fields are moved off their starting values, so the 3 and 0 found later prove a reset.
    game.run().Lives = 1;
    game.run().distanceCovered = 12;
    game.run().restartLevel();
    game.frames();
    EXPECT_FALSE(oldPlayer);
    EXPECT_FALSE(oldFirst);
    EXPECT_TRUE(game.player());
    EXPECT_EQ(game.run().Lives, 3);
    EXPECT_EQ(game.run().distanceCovered, 0);
    EXPECT_EQ(game.progressionEvents().size(), 2u);
}

TEST(CameraFollow, FollowsTheCharacterSidewaysOnly) {
    test::GameHarness game;
    startSettled(game, 7);
    // At height 0 the arc of the camera's interpolation leaves its height alone; at the
    // scene's own height it bends it by up to 0.4 while the camera moves.
    Transform& camera = game.follower().transform();
    camera.setPosition({camera.position().x, 0.0f, camera.position().z});
    const float cameraY = camera.position().y;
    // High above the view: the camera still only moves sideways.
    game.player()->transform().setPosition({6.0f, 40.0f, 0.0f});
    // Without gravity the character hangs at height 40 for the whole follow instead of dropping
    // back into view.
    game.player()->rb->setGravityScale(0.0f);
    // The camera eases towards its target, so it gets many frames to come within 0.05 of x 7.7,
    // the character's 6.0 plus an offset of 1.7.
    game.frames(240);
    const Vec3 at = game.follower().transform().position();
    EXPECT_NEAR(at.x, 6.0f + 1.7f, 0.05f);
    EXPECT_NEAR(at.y, cameraY, 0.01f);
    EXPECT_NEAR(at.z, -10.0f, 0.01f);
}

}  // namespace
}  // namespace leap
