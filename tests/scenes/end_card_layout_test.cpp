#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "core/pref_keys.hpp"
#include "menus/menu_handler.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "scenes/end_screen_parts.hpp"
#include "support/game_harness.hpp"
#include "support/shown_parts.hpp"

namespace leap {
namespace {

using test::GameHarness;

/// One card of the pause and end-of-run screens, opened the way a run opens it.
struct EndCardCase {
    const char* name;
    bool infinite;
    const char* card;
    std::function<void(GameHarness&)> open;
};

void PrintTo(const EndCardCase& c, std::ostream* out) {
    *out << c.name;
}

class EndCard : public ::testing::TestWithParam<EndCardCase> {};

// What the screen puts on its card stays below the title band of the card's art: the level
// number under "LEVEL COMPLETE", the sad character under "GAME OVER".
TEST_P(EndCard, KeepsItsContentBelowTheTitleBand) {
    const EndCardCase& c = GetParam();
    GameHarness game;
    ASSERT_TRUE(game.closeSpecialOffers());
    ASSERT_TRUE(c.infinite ? game.startInfinite() : game.playLevel(7, true));
    c.open(game);
    game.frames(2);
    const std::string panelPath = std::string("Canvas/") + c.card + "/Panel";
    ASSERT_TRUE(game.isShown(panelPath)) << panelPath;
    const Transform& panel = game.find(panelPath)->transform();
    const float bandBottom =
        panel.gameObject().getComponent<RectTransform>()->worldRect().yMax() - kEndCardTitleBand;
    int parts = 0;
    test::forEachShown<Graphic>(panel, [&](const Graphic& part) {
        EXPECT_LE(part.rectTransform()->worldRect().yMax(), bandBottom + 0.5f)
            << part.name() << " reaches into the title band";
        ++parts;
    });
    EXPECT_GE(parts, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, EndCard,
    ::testing::Values(EndCardCase{"LevelComplete", false, "LevelCompleteScreen",
                                  [](GameHarness& game) { game.menu().showLevelCompleteScreen(); }},
                      EndCardCase{"ClassicGameOver", false, "GameOverScreen",
                                  [](GameHarness& game) { game.menu().showLevelFailScreen(); }},
                      EndCardCase{"InfiniteGameOver", true, "GameOverScreen",
                                  [](GameHarness& game) { game.menu().showLevelFailScreen(); }},
                      EndCardCase{"Pause", false, "PauseScreen",
                                  [](GameHarness& game) {
                                      ASSERT_TRUE(game.press("Canvas/GamePlayScreen/PauseButton"));
                                  }}),
    [](const ::testing::TestParamInfo<EndCardCase>& screen) {
        return std::string(screen.param.name);
    });

}  // namespace
}  // namespace leap
