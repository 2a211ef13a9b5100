#include "scenes/level_fail_screen.hpp"
#include "menus/character_pose_names.hpp"

#include "menus/level_fail_handler.hpp"
#include "menus/menu_image_slots.hpp"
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

/// The handler puts the revive button of the native-ad variant at these heights in Classic
/// and in Infinite mode.
constexpr float kNativeReviveY = 225.0f;
constexpr float kNativeInfiniteReviveY = 145.0f;

}  // namespace

LevelFailHandler& buildLevelFailScreen(World& world, Transform& canvas, Variant variant,
                                       GameOverScreenImages& images) {
    const bool withNativeAd = variant == Variant::WithNativeAd;
    const ArtLibrary& art = world.system<ArtLibrary>();
    EndScreen screen =
        endScreen(world, canvas, withNativeAd ? "GameOverScreenWithNativeAd" : "GameOverScreen",
                  withNativeAd ? "game over_ popup native" : "game over_", withNativeAd);
    auto& handler = screen.root->addComponent<LevelFailHandler>();
    Transform& panel = *screen.panel;
    const float top = screen.top;
    const float reviveY = withNativeAd ? kNativeReviveY : top - 640.0f;
    // The native-ad variant's revive button moves down in Infinite mode, into the gap above
    // restart and home; the distance bar then shows above it, under a smaller character with
    // the best distance beside it. The plain variant moves the character aside instead.
    const float characterSize = withNativeAd ? 200.0f : 280.0f;
    const float characterY = top - kEndCardTitleBand - 10.0f - characterSize / 2.0f;
    const float barY = withNativeAd ? kNativeInfiniteReviveY + 120.0f : reviveY + 140.0f;
    const float restartY = withNativeAd ? kNativeInfiniteReviveY - 165.0f : reviveY - 170.0f;

    handler.sadCharacter = image(world, "SadCharacter", panel, "red sad", {0.0f, characterY},
                                 {characterSize, characterSize});
    handler.sadCharacters = posesOf(art, kSadPoseNames);
    Image& bar = image(world, "DistanceBar", panel, "dictance bar", {0.0f, barY}, {600.0f, 90.0f});
    handler.DistanceBar = bar.gameObject();
    handler.DistanceText = label(world, "DistanceText", bar.transform(), "0", {20.0f, 0.0f},
                                 {400.0f, 70.0f}, 46, kPaper);
    const Vec2 bestAt{withNativeAd ? 260.0f : 165.0f, characterY};
    handler.BestDistanceText = label(world, "BestDistance", panel, "", bestAt, {300.0f, 70.0f}, 44);
    handler.reviveBtn = button(world, "ReviveButton", panel, "AnotherChanceButton", {0.0f, reviveY},
                               {460.0f, 140.0f}, call(handler, &LevelFailHandler::onClickRevive));
    button(world, "RestartButton", panel, "REstart", {-200.0f, restartY}, {380.0f, 118.0f},
           call(handler, &LevelFailHandler::onClickRestart));
    button(world, "HomeButton", panel, "home", {200.0f, restartY}, {380.0f, 118.0f},
           call(handler, &LevelFailHandler::onClickHome));
    if (withNativeAd) {
        handler.nativeAdPanel = buildNativeAdPanel(world, panel, {0.0f, screen.bottom + 220.0f});
    }
    images.Character = handler.sadCharacter;
    screen.root->setActive(false);
    return handler;
}

}  // namespace leap
