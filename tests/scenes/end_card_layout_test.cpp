#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/pref_keys.hpp"
#include "menus/menu_handler.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "scenes/end_screen_parts.hpp"
#include "support/game_harness.hpp"
#include "support/house_ads.hpp"
#include "support/shown_parts.hpp"

namespace leap {
namespace {

using test::GameHarness;

/// One card of the pause and end-of-run screens, opened the way a run opens it, in its
/// plain or its native-ad variant.
struct EndCardCase {
    const char* name;
    bool infinite;
    bool nativeAd;
    const char* card;
    std::function<void(GameHarness&)> open;
};

void PrintTo(const EndCardCase& c, std::ostream* out) {
    *out << c.name;
}

bool overlap(const UiRect& a, const UiRect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

class EndCard : public ::testing::TestWithParam<EndCardCase> {};

// What the screen puts on its card stays below the title band of the card's art (the level
// number under "LEVEL COMPLETE", the sad character under "GAME OVER"), and its buttons,
// pictures and native ad lie clear of each other in either mode.
TEST_P(EndCard, KeepsItsContentBelowTheTitleBandAndApart) {
    const EndCardCase& c = GetParam();
    GameHarness game(GameHarness::withHouseAds());
    ASSERT_TRUE(game.closeSpecialOffers());
    if (c.nativeAd) {
        ASSERT_TRUE(game.frameUntil([&game] { return test::adsManager(game).nativeLoaded; }, 1200));
        game.cloud.canPlayNativeAd_LevelCompleteScreen = true;
        game.cloud.canPlayNativeAd_LevelFailScreen = true;
        game.cloud.canPlayNativeAd_PauseScreen = true;
    }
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
        // A popup's own title and close button belong in the band.
        if (part.name() == "Title" || part.name() == "CloseButton") {
            return;
        }
        EXPECT_LE(part.rectTransform()->worldRect().yMax(), bandBottom + 0.5f)
            << part.name() << " reaches into the title band";
        ++parts;
    });
    EXPECT_GE(parts, 3);

    // The labels sit beside their icons; the pictures, buttons and the ad must not touch.
    std::vector<std::pair<std::string, UiRect>> pieces;
    for (const Transform* child : panel.children()) {
        const GameObject& piece = child->gameObject();
        if (piece.activeInHierarchy() && piece.getComponent<Image>() != nullptr) {
            pieces.emplace_back(piece.name(), piece.getComponent<RectTransform>()->worldRect());
        }
    }
    for (std::size_t a = 0; a < pieces.size(); ++a) {
        for (std::size_t b = a + 1; b < pieces.size(); ++b) {
            EXPECT_FALSE(overlap(pieces[a].second, pieces[b].second))
                << pieces[a].first << " and " << pieces[b].first << " overlap";
        }
    }
}

const auto showLevelComplete = [](GameHarness& game) { game.menu().showLevelCompleteScreen(); };
const auto showLevelFail = [](GameHarness& game) { game.menu().showLevelFailScreen(); };
const auto pressPause = [](GameHarness& game) {
    ASSERT_TRUE(game.press("Canvas/GamePlayScreen/PauseButton"));
};

INSTANTIATE_TEST_SUITE_P(
    Screens, EndCard,
    ::testing::Values(
        EndCardCase{"LevelComplete", false, false, "LevelCompleteScreen", showLevelComplete},
        EndCardCase{"ClassicGameOver", false, false, "GameOverScreen", showLevelFail},
        EndCardCase{"InfiniteGameOver", true, false, "GameOverScreen", showLevelFail},
        EndCardCase{"Pause", false, false, "PauseScreen", pressPause},
        EndCardCase{"NativeLevelComplete", false, true, "LevelCompleteScreenWithNativeAd",
                    showLevelComplete},
        EndCardCase{"NativeClassicGameOver", false, true, "GameOverScreenWithNativeAd",
                    showLevelFail},
        EndCardCase{"NativeInfiniteGameOver", true, true, "GameOverScreenWithNativeAd",
                    showLevelFail},
        EndCardCase{"NativePause", false, true, "PauseScreenWithNativeAd", pressPause},
        EndCardCase{"InappOffer", false, false, "InappPopup",
                    [](GameHarness& game) { game.menu().showInappOfferPopup(true); }}),
    [](const ::testing::TestParamInfo<EndCardCase>& screen) {
        return std::string(screen.param.name);
    });

}  // namespace
}  // namespace leap
