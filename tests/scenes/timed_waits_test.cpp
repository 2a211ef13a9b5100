#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/powerup_kind.hpp"
#include "platform/engine/time.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/slider.hpp"
#include "support/game_harness.hpp"

namespace leap {
namespace {

using test::GameHarness;

/// Game seconds from the frame `starts()` first holds to the frame `ends()` first holds,
/// stepping frames of `frameSeconds` real time; negative when it never ends.
template <class Starts, class Ends>
double measureGameSeconds(GameHarness& game, float frameSeconds, Starts starts, Ends ends,
                          int maxFrames = 20000) {
    const TimeState& time = game.world().timeState();
    double startedAt = -1.0;
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (startedAt < 0.0 && starts()) {
            startedAt = time.time;
        }
        if (startedAt >= 0.0 && ends()) {
            return time.time - startedAt;
        }
        game.world().step(frameSeconds);
    }
    return -1.0;
}

/// A timer ends on the first frame at or after its due time: never early, and late by
/// less than the last frame's game time.
void expectLasts(GameHarness& game, double measured, double stated) {
    EXPECT_GE(measured, stated - 1e-6);
    EXPECT_LE(measured, stated + game.world().timeState().deltaTime + 1e-6);
}

struct PowerupUseCase {
    const char* name;
    PowerupKind kind;
    int upgradeLevel;
    const char* button;
    double seconds;  // the use, plus the shield's blinking or invincibility's grace
};

void PrintTo(const PowerupUseCase& c, std::ostream* out) {
    *out << c.name;
}

class PowerupUse : public ::testing::TestWithParam<PowerupUseCase> {};

// A run is played at time scale 2, so a 60 Hz frame is 1/30 game second: 0.25 s steps do
// not end on frames, and each step's lateness must not add up over the use.
TEST_P(PowerupUse, LastsExactlyItsLengthAtTheRunsTimeScale) {
    const PowerupUseCase c = GetParam();
    GameHarness game;
    const PowerupKindInfo& names = powerupInfo(c.kind);
    game.store.setInt(names.countKey, 3);
    game.store.setInt(names.upgradeKey, c.upgradeLevel);
    ASSERT_TRUE(game.startLevel(7));
    ASSERT_TRUE(game.settle());
    const Button* button = game.find(c.button)->getComponent<Button>();
    ASSERT_TRUE(button->interactable());
    ASSERT_TRUE(game.world().system<EventSystem>().tapObject(*game.find(c.button)));

    const double seconds = measureGameSeconds(
        game, GameHarness::kFrameSeconds, [&] { return !button->interactable(); },
        [&] { return button->interactable(); });
    expectLasts(game, seconds, c.seconds);
}

INSTANTIATE_TEST_SUITE_P(
    TimedWaits, PowerupUse,
    ::testing::Values(PowerupUseCase{"ParabolaLevel1", PowerupKind::Parabola, 1,
                                     "Canvas/GamePlayScreen/ParabolaPowerUp/Button", 20.0},
                      PowerupUseCase{"ParabolaLevel2", PowerupKind::Parabola, 2,
                                     "Canvas/GamePlayScreen/ParabolaPowerUp/Button", 30.0},
                      PowerupUseCase{"ShieldLevel1", PowerupKind::Shield, 1,
                                     "Canvas/GamePlayScreen/ShieldPowerUp/Button", 23.0},
                      PowerupUseCase{"ShieldLevel3", PowerupKind::Shield, 3,
                                     "Canvas/GamePlayScreen/ShieldPowerUp/Button", 43.0},
                      PowerupUseCase{"InvincibilityLevel1", PowerupKind::Invincibility, 1,
                                     "Canvas/GamePlayScreen/InvincibilityPowerUp/Button", 21.0}),
    [](const ::testing::TestParamInfo<PowerupUseCase>& use) {
        return std::string(use.param.name);
    });

constexpr const char* kLoadingScreen = "Canvas/LoadingScreen";
constexpr double kLoadingSeconds = 6.25;

/// Taps the button at `path` and measures the loading screen it opens; -1 without one.
double loadingScreenSecondsAfterTapping(GameHarness& game, const char* path) {
    GameObject* button = game.find(path);
    if (button == nullptr || !game.world().system<EventSystem>().tapObject(*button)) {
        return -1.0;
    }
    return measureGameSeconds(
        game, GameHarness::kFrameSeconds, [&] { return game.isShown(kLoadingScreen); },
        [&] { return !game.isShown(kLoadingScreen); });
}

// After Play the run starts under the loading screen and doubles the time scale 5 s into
// its 125 steps of 0.05 s; coming home the whole bar runs at scale 2.
TEST(TimedWaits, TheLoadingScreenTakesItsSixAndAQuarterSecondsAfterPlayAndComingHome) {
    GameHarness game;
    ASSERT_TRUE(game.press("Canvas/SpecialOffersScreen/Panel/CloseButton"));
    ASSERT_TRUE(game.press("Canvas/MainMenu/PlayButton"));
    game.gameSeconds(0.1);
    ASSERT_TRUE(game.press("Canvas/CharacterSelectionScreen/Panel/SelectedButton"));
    expectLasts(game,
                loadingScreenSecondsAfterTapping(
                    game, "Canvas/EnvironmentSelectionScreen/Cards/BasicCard/PlayButton"),
                kLoadingSeconds);
    ASSERT_TRUE(game.isShown("Canvas/GamePlayScreen"));

    ASSERT_TRUE(game.press("Canvas/GamePlayScreen/PauseButton"));
    expectLasts(game, loadingScreenSecondsAfterTapping(game, "Canvas/PauseScreen/Panel/HomeButton"),
                kLoadingSeconds);
    EXPECT_TRUE(game.isShown("Canvas/MainMenu"));
}

// On a 90 Hz display a 0.25 s step is 22.5 frames: the bar's 75 steps must still fill it
// to 9 in 74 steps' time after the first.
TEST(TimedWaits, TheSplashBarFillsItsFirstPartInEighteenAndAHalfSecondsOnA90HzDisplay) {
    GameHarness game(1234, nullptr, GameHarness::Opening::Splash);
    const Slider* bar = game.find("Canvas/LoadingBar")->getComponent<Slider>();
    constexpr float kFrame90Hz = 1.0f / 90.0f;
    const double seconds = measureGameSeconds(
        game, kFrame90Hz, [&] { return bar->value() > 0.0f; },
        [&] { return bar->value() >= 9.0f - 1e-3f; });
    expectLasts(game, seconds, 18.5);
}

}  // namespace
}  // namespace leap
