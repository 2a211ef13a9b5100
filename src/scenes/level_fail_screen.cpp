#include "scenes/level_fail_screen.hpp"
#include "menus/character_pose_names.hpp"

#include "menus/level_fail_handler.hpp"
#include "monetisation/native_ad_display.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "scenes/art_library.hpp"
#include "scenes/end_screen_parts.hpp"
#include "scenes/native_ad_panel.hpp"
#include "scenes/ui_parts.hpp"

namespace leap {

namespace {

using namespace ui_parts;

/// The handler puts the revive button of the native-ad variant at this height in Classic.
constexpr float kNativeReviveY = 225.0f;

}  // namespace

LevelFailHandler& buildLevelFailScreen(World& world, Transform& canvas, bool withNativeAd) {
    const ArtLibrary& art = world.system<ArtLibrary>();
    EndScreen screen =
        endScreen(world, canvas, withNativeAd ? "GameOverScreenWithNativeAd" : "GameOverScreen",
                  withNativeAd ? "game over_ popup native" : "game over_", withNativeAd);
    auto& handler = screen.root->addComponent<LevelFailHandler>();
    Transform& panel = *screen.panel;
    const float top = screen.top;
    const float reviveY = withNativeAd ? kNativeReviveY : top - 640.0f;

    const float characterY = top - kEndCardTitleBand - 150.0f;
    handler.sadCharacter =
        image(world, "SadCharacter", panel, "red sad", {0.0f, characterY}, {280.0f, 280.0f});
    handler.sadCharacters = posesOf(art, kSadPoseNames);
    Image& bar = image(world, "DistanceBar", panel, "dictance bar", {0.0f, reviveY + 140.0f},
                       {600.0f, 90.0f});
    handler.DistanceBar = bar.gameObject();
    handler.DistanceText = label(world, "DistanceText", bar.transform(), "0", {20.0f, 0.0f},
                                 {400.0f, 70.0f}, 46, kPaper);
    // Beside the character, which moves aside in Infinite mode; under the distance bar on
    // the native-ad variant, whose revive button moves down in Infinite mode.
    const Vec2 bestAt = withNativeAd ? Vec2{0.0f, reviveY + 45.0f} : Vec2{165.0f, characterY};
    handler.BestDistanceText = label(world, "BestDistance", panel, "", bestAt, {300.0f, 70.0f}, 44);
    handler.reviveBtn = button(world, "ReviveButton", panel, "AnotherChanceButton", {0.0f, reviveY},
                               {460.0f, 140.0f}, call(handler, &LevelFailHandler::onClickRevive));
    button(world, "RestartButton", panel, "REstart", {-200.0f, reviveY - 170.0f}, {380.0f, 118.0f},
           call(handler, &LevelFailHandler::onClickRestart));
    button(world, "HomeButton", panel, "home", {200.0f, reviveY - 170.0f}, {380.0f, 118.0f},
           call(handler, &LevelFailHandler::onClickHome));
    if (withNativeAd) {
        handler.nativeAdPanel = buildNativeAdPanel(world, panel, {0.0f, screen.bottom + 220.0f});
    }
    screen.root->setActive(false);
    return handler;
}

}  // namespace leap
