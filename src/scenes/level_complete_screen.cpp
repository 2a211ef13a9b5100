/*
 * Builds one variant of the card shown for a completed level and hands back its handler. A shared
 * frame supplies the root, the panel and the card's top and bottom edges, and the contents are
 * placed relative to those edges. Widgets needed after building are kept in handler fields, and
 * button presses are routed to handler methods. The screen is hidden once everything is in place,
 * so it appears only when other code activates it.
 */
#include "scenes/level_complete_screen.hpp"
#include "menus/character_pose_names.hpp"

#include "menus/level_complete_handler.hpp"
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

using namespace ui_parts;

LevelCompleteHandler& buildLevelCompleteScreen(World& world, Transform& canvas, Variant variant,
                                               LevelCompleteScreenImages& images) {
    const bool withNativeAd = variant == Variant::WithNativeAd;
    const ArtLibrary& art = world.system<ArtLibrary>();
    EndScreen screen = endScreen(
        world, canvas, withNativeAd ? "LevelCompleteScreenWithNativeAd" : "LevelCompleteScreen",
        withNativeAd ? "complete popup native" : "level complete bg", withNativeAd);
    auto& handler = screen.root->addComponent<LevelCompleteHandler>();
    Transform& panel = *screen.panel;
    const float top = screen.top;

    // Heights count down from `top`, so the layout follows whatever edge the frame reports: with a
    // top of 800, the coin row would lie at 190.
    handler.levelNumber = label(world, "LevelText", panel, "Level 1",
                                {0.0f, top - kEndCardTitleBand - 50.0f}, {700.0f, 80.0f}, 64);
    handler.happyCharacter =
        image(world, "HappyCharacter", panel, "red happy", {0.0f, top - 400.0f}, {260.0f, 260.0f});
    handler.happyCharacters = posesOf(art, kHappyPoseNames);
    image(world, "CoinIcon", panel, "icon_golds copy", {-260.0f, top - 610.0f}, {90.0f, 90.0f});
    handler.coinText = label(world, "CoinsText", panel, "100", {-110.0f, top - 610.0f},
                             {200.0f, 80.0f}, 56, kInk, TextAnchor::MiddleLeft);
    image(world, "GemIcon", panel, "dimonds 1", {90.0f, top - 610.0f}, {90.0f, 90.0f});
    handler.gemText = label(world, "GemsText", panel, "1", {240.0f, top - 610.0f}, {200.0f, 80.0f},
                            56, kInk, TextAnchor::MiddleLeft);

    handler.rewardBtn =
        button(world, "DoubleRewardButton", panel, "X2", {0.0f, top - 740.0f}, {200.0f, 160.0f},
               call(handler, &LevelCompleteHandler::OnClickDoubleReward));
    Button& next = button(world, "NextButton", panel, "next btn blue", {60.0f, top - 890.0f},
                          {420.0f, 130.0f}, call(handler, &LevelCompleteHandler::onClickNext));
    // The handler gets the button's picture with both sprites beside it, so the colour can change
    // without rebuilding the button. It starts blue, the same sprite as `nextBtnBlue`.
    handler.nextBtn = next.gameObject().getComponent<Image>();
    handler.nextBtnBlue = art.sprite("next btn blue");
    handler.nextBtnPurple = art.sprite("next btn purple");
    // As a child of the next button, the badge is placed from that button's centre and hides with
    // it.
    handler.nextBtnRewardImage = image(world, "RewardBadge", next.transform(), "YellowGift",
                                       {190.0f, 50.0f}, {100.0f, 100.0f})
                                     .gameObject();
    button(world, "HomeButton", panel, "home small", {-260.0f, top - 890.0f}, {120.0f, 120.0f},
           call(handler, &LevelCompleteHandler::onClickHome));
    // Placed up from the bottom edge, unlike the rest. In the plain variant `nativeAdPanel` stays
    // unset.
    if (withNativeAd) {
        handler.nativeAdPanel = buildNativeAdPanel(world, panel, {0.0f, screen.bottom + 220.0f});
    }
    // The slots refer to the same pictures as the handler, so this must follow the filling of
    // those fields; earlier, it would copy empty references.
    images.NextButton = handler.nextBtn;
    images.Character = handler.happyCharacter;
    screen.root->setActive(false);
    return handler;
}

}  // namespace leap
