#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/services.hpp"
#include "gameplay/run_scene.hpp"
#include "platform/engine/time.hpp"
#include "platform/input/input.hpp"

namespace leap::testing {
namespace {

/// A normal Classic start of a level without tutorial, with the character settled on the
/// initial platform.
void startSettled(RunScene& scene, int level) {
    scene.storeLevel(level);
    scene.run->startLevel();
    ASSERT_TRUE(scene.settle());
}

/// Steps until the run has a character other than `old`.
bool waitForRespawn(RunScene& scene, const Ref<PlayerController>& old) {
    return scene.stepUntil([&] {
        const PlayerController* now = scene.player();
        return now != nullptr && now != old.get();
    });
}

void tap(RunScene& scene) {
    Input& input = scene.world.system<Input>();
    input.pressPointer(0, {270.0f, 300.0f});
    scene.step();
    input.releasePointer(0, {270.0f, 300.0f});
    scene.step();
}

TEST(SceneHandler, NormalStartLaysOutSpawnsAndReportsTheStart) {
    RunScene scene;
    startSettled(scene, 7);
    EXPECT_EQ(scene.menu->currentState, MenuStates::GAMEPLAY);
    EXPECT_FLOAT_EQ(Time::timeScale(), 2.0f);
    EXPECT_TRUE(scene.run->isGamePlay);
    EXPECT_EQ(scene.run->Lives, 3);
    EXPECT_TRUE(scene.hud->gameObject().activeSelf());
    EXPECT_TRUE(scene.hud->moveSlider);
    EXPECT_FALSE(scene.spawner->allSpawnedPlatforms.empty());
    EXPECT_EQ(scene.progressionEvents(), (std::vector<std::string>{"1:Level_7:Level_Progress"}));
    EXPECT_EQ(scene.livesText->text(), "3");
    EXPECT_EQ(PrefStore::getInt(keys::kIsTutorialShown), 1);
}

struct TutorialCase {
    int level;
    /// Index of the tutorial group shown, or -1 when the level starts at once.
    int group;
};

void PrintTo(const TutorialCase& c, std::ostream* out) {
    *out << "Level" << c.level;
}

class TutorialStart : public ::testing::TestWithParam<TutorialCase> {};

TEST_P(TutorialStart, ShowsOnlyTheLevelsGroupAndLaysOutNothingUntilStartedAgain) {
    const TutorialCase& c = GetParam();
    RunScene scene;
    scene.storeLevel(c.level);
    scene.run->start();
    scene.run->startLevel();
    const std::vector<Ref<GameObject>>* groups[] = {
        &scene.hud->TutroialObjects, &scene.hud->TutroialObjects2, &scene.hud->TutroialObjects3,
        &scene.hud->TutroialObjects4, &scene.hud->TutroialObjects5};
    for (int g = 0; g < 5; ++g) {
        EXPECT_EQ((*groups[g])[0]->activeSelf(), g == c.group) << "group " << g + 1;
    }
    EXPECT_EQ(scene.spawner->allSpawnedPlatforms.empty(), c.group >= 0);
    EXPECT_EQ(static_cast<bool>(scene.run->spawnedPlayer), c.group < 0);

    scene.run->startLevel();
    EXPECT_FALSE(scene.spawner->allSpawnedPlatforms.empty());
    EXPECT_TRUE(scene.run->spawnedPlayer);
    for (int g = 0; g < 5; ++g) {
        EXPECT_FALSE((*groups[g])[0]->activeSelf());
    }
    // Restarting a tutorial level shows its tutorial again.
    scene.run->restartLevel();
    EXPECT_EQ(scene.spawner->allSpawnedPlatforms.empty(), c.group >= 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, TutorialStart,
                         ::testing::Values(TutorialCase{1, 0}, TutorialCase{3, 2},
                                           TutorialCase{5, 4}, TutorialCase{6, -1}),
                         ::testing::PrintToStringParamName());

TEST(SceneHandler, LaunchForgetsATutorialFlagLeftOnAnEarlyLevel) {
    RunScene scene;
    PrefStore::setInt(keys::kIsTutorialShown, 1);
    PrefStore::setInt(keys::kLevelNumber, 2);
    scene.run->start();
    EXPECT_EQ(PrefStore::getInt(keys::kIsTutorialShown, -1), -1);
}

TEST(PlayerController, TapJumpsOnceFromTheGroundAndCountsTheJump) {
    RunScene scene;
    startSettled(scene, 7);
    const Ref<PlayerController> player = scene.player();
    const float groundY = player->transform().position().y;
    tap(scene);
    EXPECT_EQ(PrefStore::getInt(keys::kJumpsDoneToday), 1);
    EXPECT_FALSE(scene.hud->moveSlider);
    ASSERT_TRUE(scene.stepUntil([&] { return player && !player->isGrounded; }, 30));
    scene.step(5);
    EXPECT_GT(player->transform().position().y, groundY + 0.3f);

    // A tap in mid-air freezes the bar and does not jump.
    scene.hud->moveSlider = true;
    tap(scene);
    EXPECT_EQ(PrefStore::getInt(keys::kJumpsDoneToday), 1);
    EXPECT_FALSE(scene.hud->moveSlider);
}

TEST(PlayerController, OrdinaryFallCostsOneLifeAndRespawnsWithTheCoinsButNoLifeBack) {
    RunScene scene;
    startSettled(scene, 7);
    const Ref<PlayerController> first = scene.player();
    first->coinsCollected = 4;
    const Vec3 revivePoint =
        scene.spawner->allSpawnedPlatforms[1]->transform().position() + Vec3{0.0f, 0.8f, 0.0f};
    scene.pushIntoGap();
    ASSERT_TRUE(waitForRespawn(scene, first));

    EXPECT_EQ(scene.run->Lives, 2);
    EXPECT_EQ(scene.livesText->text(), "2");
    EXPECT_EQ(PrefStore::getInt(keys::kDiedToday), 1);
    EXPECT_FALSE(scene.run->isRevivedOnce);
    EXPECT_EQ(scene.player()->coinsCollected, 4);
    EXPECT_EQ(scene.run->coinsBeforeFall, 4);
    EXPECT_NEAR(scene.player()->transform().position().x, revivePoint.x, 0.05f);
    EXPECT_NEAR(scene.player()->transform().position().y, revivePoint.y, 0.05f);
    scene.step();
    EXPECT_FALSE(first);
}

TEST(PlayerController, FallWithInvincibilityKeepsLivesAndDeathCount) {
    RunScene scene;
    startSettled(scene, 7);
    scene.player()->isInvincibilityPowerup = true;
    const Ref<PlayerController> first = scene.player();
    scene.pushIntoGap();
    ASSERT_TRUE(waitForRespawn(scene, first));
    EXPECT_EQ(scene.run->Lives, 3);
    EXPECT_EQ(PrefStore::getInt(keys::kDiedToday), 0);
}

TEST(PlayerController, LastLifeHidesTheHudAndOpensTheFailScreenTwoGameSecondsLater) {
    RunScene scene;
    startSettled(scene, 7);
    scene.run->Lives = 1;
    scene.pushIntoGap();
    ASSERT_TRUE(scene.stepUntil([&] { return scene.run->Lives == 0; }));
    const double fellAt = Time::time();
    EXPECT_EQ(scene.livesText->text(), "0");
    EXPECT_FALSE(scene.hud->gameObject().activeSelf());
    EXPECT_TRUE(scene.run->isGamePlay);

    ASSERT_TRUE(scene.stepUntil([&] { return scene.levelFail->gameObject().activeSelf(); }));
    const double opened = Time::time() - fellAt;
    EXPECT_GE(opened, 2.0 - 1e-6);
    EXPECT_LT(opened, 2.0 + 1.5 / 30.0);
    EXPECT_EQ(scene.progressionEvents().back(), "3:Level_7:Level_Progress");
    EXPECT_FALSE(scene.hud->moveSlider);
    scene.step();
    EXPECT_FALSE(scene.player());
}

TEST(SceneHandler, ReviveAddsExactlyOneLifeOncePerRun) {
    RunScene scene;
    startSettled(scene, 7);
    for (int death = 0; death < 2; ++death) {
        scene.run->Lives = 1;
        ASSERT_TRUE(scene.settle());
        scene.pushIntoGap();
        ASSERT_TRUE(scene.stepUntil([&] { return scene.levelFail->gameObject().activeSelf(); }));
        EXPECT_EQ(scene.reviveButton->interactable(), death == 0) << "death " << death;
        scene.run->Lives = 0;
        scene.run->revivePlayer();
        EXPECT_TRUE(scene.run->isRevivedOnce);
        EXPECT_EQ(scene.run->Lives, death == 0 ? 1 : 0);
        EXPECT_FALSE(scene.reviveButton->interactable());
        EXPECT_FALSE(scene.levelFail->gameObject().activeSelf());
        EXPECT_TRUE(scene.hud->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(Time::timeScale(), 2.0f);
    }
    EXPECT_EQ(scene.livesText->text(), "0");
}

TEST(PlayerController, HazardHitBlocksCompletionAndEndsInTheFallZone) {
    RunScene scene;
    startSettled(scene, 7);
    const Ref<PlayerController> hit = scene.player();
    instantiate(RunScene::eggTemplate(), hit->transform().position());
    scene.step(2);
    ASSERT_TRUE(hit->hasTouchedFlyingHurdle);

    // Knocked out, it passes the final point on its way down without completing the level.
    const Ref<GameObject>& last = scene.spawner->allSpawnedPlatforms.back();
    hit->transform().setPosition(last->transform().position() + Vec3{0.0f, 1.2f, 0.0f});
    ASSERT_TRUE(waitForRespawn(scene, hit));
    EXPECT_EQ(scene.run->Lives, 2);
    EXPECT_FALSE(scene.levelComplete->gameObject().activeSelf());
    EXPECT_EQ(scene.progressionEvents().size(), 1u);
    EXPECT_FALSE(scene.player()->hasTouchedFlyingHurdle);
}

class FinalArrival : public ::testing::TestWithParam<int> {};

TEST_P(FinalArrival, CompletesTheLevelEndsThePowerupsAndOffersOnEvenLevels) {
    const int level = GetParam();
    RunScene scene;
    startSettled(scene, level);
    scene.hud->isInvincible = true;
    const Ref<GameObject>& last = scene.spawner->allSpawnedPlatforms.back();
    scene.player()->transform().setPosition(last->transform().position() + Vec3{0.0f, 1.0f, 0.0f});
    ASSERT_TRUE(scene.stepUntil([&] { return !scene.run->isGamePlay; }));
    scene.step(30);
    const std::string complete = "2:Level_" + std::to_string(level) + ":Level_Progress";
    EXPECT_EQ(scene.progressionEvents().at(1), complete);
    EXPECT_FALSE(scene.hud->isInvincible);
    EXPECT_EQ(scene.menu->InappPopup->activeSelf(), level % 2 == 0);
    // Shown, or hidden under the offer popup and remembered to come back.
    EXPECT_TRUE(scene.levelComplete->gameObject().activeSelf() ||
                scene.menu->levelCompleteScreenTemp == &scene.levelComplete->gameObject());
    EXPECT_EQ(scene.run->Lives, 3);
    EXPECT_TRUE(scene.player());
}

INSTANTIATE_TEST_SUITE_P(Levels, FinalArrival, ::testing::Values(7, 8));

TEST(SceneHandler, MainSceneStartShowsThePurchaseErrorWhenStoreDataDidNotLoad) {
    RunScene scene;
    scene.world.system<Services>().usePurchases(std::make_shared<PurchaseManager>());
    scene.run->start();
    EXPECT_TRUE(scene.menu->inappsErrorPopup->activeSelf());
}

TEST(PlayerController, WalksWhileGroundedAndHoldingBothButtonsStands) {
    struct Case {
        bool right;
        bool left;
        float direction;
    };
    for (const Case c :
         {Case{true, false, 1.0f}, Case{false, true, -1.0f}, Case{true, true, 0.0f}}) {
        RunScene scene;
        startSettled(scene, 7);
        PlayerController& player = *scene.player();
        const float startX = player.transform().position().x;
        const double startTime = Time::time();
        player.isWalkingRight = c.right;
        player.isWalkingLeft = c.left;
        scene.step(30);
        const double walked = 0.5 * (Time::time() - startTime);
        EXPECT_NEAR(player.transform().position().x - startX, c.direction * walked, 0.03)
            << c.right << c.left;
    }
}

TEST(SceneHandler, RestartClearsTheRunAndStartsItAgain) {
    RunScene scene;
    startSettled(scene, 7);
    const Ref<GameObject> oldPlayer = scene.run->spawnedPlayer;
    const Ref<GameObject> oldFirst = scene.spawner->allSpawnedPlatforms[1];
    scene.run->Lives = 1;
    scene.run->distanceCovered = 12;
    scene.run->restartLevel();
    scene.step();
    EXPECT_FALSE(oldPlayer);
    EXPECT_FALSE(oldFirst);
    EXPECT_TRUE(scene.player());
    EXPECT_EQ(scene.run->Lives, 3);
    EXPECT_EQ(scene.run->distanceCovered, 0);
    EXPECT_EQ(scene.progressionEvents().size(), 2u);
}

TEST(CameraFollow, FollowsTheCharacterSidewaysOnly) {
    RunScene scene;
    startSettled(scene, 7);
    const float cameraY = scene.follower->transform().position().y;
    // High above the view: the camera still only moves sideways (the arc of its
    // interpolation bends the height by a hair while it moves).
    scene.player()->transform().setPosition({6.0f, 40.0f, 0.0f});
    scene.player()->rb->setGravityScale(0.0f);
    scene.step(240);
    const Vec3 at = scene.follower->transform().position();
    EXPECT_NEAR(at.x, 6.0f + 1.7f, 0.05f);
    EXPECT_NEAR(at.y, cameraY, 0.01f);
    EXPECT_NEAR(at.z, -10.0f, 0.01f);
}

}  // namespace
}  // namespace leap::testing
