/*
 * Drives the environment selection screen through a GameHarness, from the main menu to a card's
 * play button. A test builds its own game, walks to the screen with toEnvironments, swipes or
 * presses, and then reads selectedEnv, the card panel's local x, the buttons' look or the state of
 * the run. Swipes enter as pointer events spread over separate frames, so the screen handles them
 * as it would a finger. The panel rests at x 772, 0 and -772 for cards 0, 1 and 2.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "analytics/analytics_events.hpp"
#include "core/pref_keys.hpp"
#include "gameplay/platform_spawner.hpp"
#include "menus/environment_selection_screen.hpp"
#include "menus/menu_handler.hpp"
#include "menus/menu_states.hpp"
#include "platform/ui/image.hpp"
#include "support/game_harness.hpp"

namespace leap {
namespace {

using test::GameHarness;

constexpr const char* kScreen = "Canvas/EnvironmentSelectionScreen";
constexpr const char* kCards = "Canvas/EnvironmentSelectionScreen/Cards";
constexpr const char* kLocked = "Canvas/EnvironmentSelectionScreen/CantPlayPopup";

/// Through the main menu and the character in use to the environments.
void toEnvironments(GameHarness& game) {
    // The special offers open on top of the main menu at start and have to be closed first. A
    // failed ASSERT_TRUE returns from this helper but not from the test that called it.
    ASSERT_TRUE(game.press("Canvas/SpecialOffersScreen/Panel/CloseButton"));
    ASSERT_TRUE(game.press("Canvas/MainMenu/PlayButton"));
    game.frames(2);
    ASSERT_TRUE(game.press("Canvas/CharacterSelectionScreen/Panel/SelectedButton"));
    ASSERT_TRUE(game.isShown(kScreen));
}

/// A finger drawn `dx` screen units across the middle of the screen, then the tween's time.
void swipe(GameHarness& game, float dx) {
    Input& input = game.world().system<Input>();
    // The start is offset by half of dx so that the stroke is centred on x 270: a dx of -200
    // presses at 370, moves to 270 and lifts at 170.
    const Vec2 from{270.0f - dx / 2.0f, 480.0f};
    input.pressPointer(0, from);
    game.frames(1);
    input.movePointer(0, from + Vec2{dx / 2.0f, 0.0f});
    game.frames(1);
    input.releasePointer(0, from + Vec2{dx, 0.0f});
    game.frames(1);
    game.gameSeconds(1.0);
}

// The scene must already hold the screen, since both lookups are dereferenced directly.
EnvironmentSelectionScreen& screen(GameHarness& game) {
    return *game.find(kScreen)->getComponent<EnvironmentSelectionScreen>();
}

float panelX(GameHarness& game) {
    return game.find(kCards)->transform().localPosition().x;
}

struct SwipeCase {
    // Becomes the suffix of the generated test's name through PrintTo, so it has to be unique and
    // made of letters, digits or underscores.
    const char* name;
    /// Swipes done first, to reach the starting card.
    std::vector<float> before;
    float dx;
    int card;
    float panel;
};

void PrintTo(const SwipeCase& c, std::ostream* out) {
    *out << c.name;
}

class EnvironmentSwipe : public ::testing::TestWithParam<SwipeCase> {};

// The threshold is strict, so 75 units stay and 76 move. The cards do not wrap: a swipe past the
// first or last one leaves both the index and the panel where they were.
TEST_P(EnvironmentSwipe, MovesOneCardOnlyBeyondSeventyFiveUnits) {
    const SwipeCase& c = GetParam();
    GameHarness game;
    toEnvironments(game);
    for (const float dx : c.before) {
        swipe(game, dx);
    }
    swipe(game, c.dx);
    EXPECT_EQ(screen(game).selectedEnv, c.card);
    EXPECT_FLOAT_EQ(panelX(game), c.panel);
}

INSTANTIATE_TEST_SUITE_P(
    Swipes, EnvironmentSwipe,
    ::testing::Values(SwipeCase{"ExactlySeventyFiveLeftStays", {}, -75.0f, 0, 772.0f},
                      SwipeCase{"SeventySixLeftShowsSnow", {}, -76.0f, 1, 0.0f},
                      SwipeCase{"RightOnTheBasicCardStays", {}, 200.0f, 0, 772.0f},
                      SwipeCase{"TwoLeftShowLava", {-200.0f}, -200.0f, 2, -772.0f},
                      SwipeCase{"LeftOnTheLavaCardStays", {-200.0f, -200.0f}, -200.0f, 2, -772.0f},
                      SwipeCase{"RightFromLavaBackToSnow", {-200.0f, -200.0f}, 76.0f, 1, 0.0f}),
    ::testing::PrintToStringParamName());

TEST(Environments, ANewPlayerFindsSnowAndLavaLockedAndGrey) {
    GameHarness game;
    toEnvironments(game);
    const EnvironmentSelectionScreen& environments = screen(game);
    EXPECT_EQ(environments.env2Play->color(), (Color{0.33f, 0.33f, 0.33f, 1.0f}));
    EXPECT_EQ(environments.env3Play->color(), (Color{0.33f, 0.33f, 0.33f, 1.0f}));
    EXPECT_EQ(environments.env1Play->color(), Color::white());

    swipe(game, -200.0f);
    // The grey is a look, not a disabled button: the press is still accepted, and it answers with
    // the notice.
    ASSERT_TRUE(game.press(std::string(kCards) + "/SnowCard/PlayButton"));
    EXPECT_TRUE(game.isShown(kLocked));
    EXPECT_EQ(game.text(std::string(kLocked) + "/Text"), "THIS ENVIRONMENT IS LOCKED");
    // An accepted card starts its run after about five seconds, so six seconds would reveal a run
    // started by mistake.
    game.gameSeconds(6.0);
    EXPECT_FALSE(game.run().isGamePlay) << "a locked environment starts nothing";
    EXPECT_TRUE(game.isShown(kScreen));
    // Any swipe hides the notice.
    swipe(game, -200.0f);
    EXPECT_FALSE(game.isShown(kLocked));
}

TEST(Environments, LevelTenWithSnowOpenShowsTheRewardLookOnTheOpenCards) {
    // The saved values go in through the constructor's callback, because the screen takes its look
    // from what the store holds.
    GameHarness game(1234, [](MemoryStore& store) {
        store.setInt(keys::kLevelNumber, 10);
        store.setInt(keys::kEnv2, 1);
    });
    toEnvironments(game);
    const EnvironmentSelectionScreen& environments = screen(game);
    EXPECT_EQ(environments.env1Play->sprite(), environments.PlayBtnPurple);
    EXPECT_EQ(environments.env2Play->sprite(), environments.PlayBtnPurple);
    EXPECT_EQ(environments.env2Play->color(), Color::white());
    EXPECT_EQ(environments.env3Play->sprite(), environments.PlayBtnGreen);
    EXPECT_EQ(environments.env3Play->color(), (Color{0.33f, 0.33f, 0.33f, 1.0f}));
    EXPECT_TRUE(game.isShown(std::string(kCards) + "/BasicCard/PlayButton/RewardImage"));
    EXPECT_TRUE(game.isShown(std::string(kCards) + "/SnowCard/PlayButton/RewardImage"));
    EXPECT_FALSE(game.isShown(std::string(kCards) + "/LavaCard/PlayButton/RewardImage"));

    // The open snow card plays the run in the snow.
    swipe(game, -200.0f);
    ASSERT_TRUE(game.press(std::string(kCards) + "/SnowCard/PlayButton"));
    EXPECT_FALSE(game.isShown(kLocked));
    // The run begins after a loading delay, so this polls frame by frame and gives up after 480
    // frames.
    ASSERT_TRUE(game.frameUntil([&game] { return game.run().isGamePlay; }, 60 * 8));
    EXPECT_EQ(game.run().platformSpawner->environmentNumber, 1);
}

TEST(Environments, ComingBackFromHomeKeepsTheCardInView) {
    GameHarness game;
    toEnvironments(game);
    swipe(game, -200.0f);
    ASSERT_EQ(screen(game).selectedEnv, 1);

    // Home is pressed at the top left; the button that brings the screen back is released
    // far to its right, on another screen.
    ASSERT_TRUE(game.press("Canvas/EnvironmentSelectionScreen/HomeButton"));
    ASSERT_TRUE(game.press("Canvas/MainMenu/PlayButton"));
    game.frames(2);
    ASSERT_TRUE(game.press("Canvas/CharacterSelectionScreen/Panel/SelectedButton"));
    ASSERT_TRUE(game.isShown(kScreen));
    // This is as long as swipe() gives the tween, so a move started by mistake would have finished
    // and would show below.
    game.gameSeconds(1.0);
    EXPECT_EQ(screen(game).selectedEnv, 1);
    EXPECT_FLOAT_EQ(panelX(game), 0.0f);

    // A swipe made wholly on the screen still moves the panel.
    swipe(game, -200.0f);
    EXPECT_EQ(screen(game).selectedEnv, 2);
    EXPECT_FLOAT_EQ(panelX(game), -772.0f);
}

TEST(Environments, ASwipeThatEndsAfterTheScreenLeftMovesNothing) {
    GameHarness game;
    toEnvironments(game);
    swipe(game, -200.0f);
    ASSERT_EQ(screen(game).selectedEnv, 1);

    // A finger lands on the screen, the menu switches away under it and back, and the finger
    // lifts far to the right.
    Input& input = game.world().system<Input>();
    // From 100 to 400 is 300 units to the right, enough to go back to the basic card if the stroke
    // counted. The menus are switched in code, so pointer 0 stays down throughout.
    input.pressPointer(0, {100.0f, 480.0f});
    game.frames(1);
    MenuHandler::Instance(game.world())->switchMenu(MenuStates::MAINMENU);
    game.frames(1);
    MenuHandler::Instance(game.world())->switchMenu(MenuStates::ENVIRONMENTSELECTION);
    game.frames(1);
    ASSERT_TRUE(game.isShown(kScreen));
    input.releasePointer(0, {400.0f, 480.0f});
    game.frames(1);
    game.gameSeconds(1.0);
    EXPECT_EQ(screen(game).selectedEnv, 1);
    EXPECT_FLOAT_EQ(panelX(game), 0.0f);
}

TEST(Environments, HomeReportsItsButtonAndShowsTheMainMenu) {
    GameHarness game;
    toEnvironments(game);
    ASSERT_TRUE(game.press("Canvas/EnvironmentSelectionScreen/HomeButton"));
    EXPECT_TRUE(game.isShown("Canvas/MainMenu"));
    bool reported = false;
    for (const AnalyticsEvent& event : game.analytics.events()) {
        // Other events may surround the one sought, so the whole log is searched. The kind and the
        // empty check come before fields[0] is read, and std::get throws if that value is not a
        // string.
        reported = reported || (event.kind == "design" && !event.fields.empty() &&
                                std::get<std::string>(event.fields[0].value) ==
                                    "ButtonClickedEvents:EnvSelectionScreen:HomeButton");
    }
    EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace leap
