/*
 * Builds one variant of the pause screen on the frame that endScreen supplies. The variant picks
 * the root's name, the card art and whether an ad panel is added; the buttons are the same in both
 * and call the returned PauseMenuHandler.
 */
#include "scenes/pause_screen.hpp"

#include "menus/pause_menu_handler.hpp"
#include "monetisation/native_ad_display.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "scenes/end_screen_parts.hpp"
#include "scenes/native_ad_panel.hpp"
#include "scenes/ui_parts.hpp"

namespace leap {

using namespace ui_parts;

PauseMenuHandler& buildPauseScreen(World& world, Transform& canvas, Variant variant) {
    const bool withNativeAd = variant == Variant::WithNativeAd;
    EndScreen screen =
        endScreen(world, canvas, withNativeAd ? "PauseScreenWithNativeAd" : "PauseScreen",
                  withNativeAd ? "PAUSE popup native" : "PAUSE card bg", withNativeAd);
    auto& handler = screen.root->addComponent<PauseMenuHandler>();
    Transform& panel = *screen.panel;
    // Buttons hang from the card's top, 165 apart and 130 high, so 35 stays free between them. A
    // top of 700 would put them at 250, 85 and -80.
    const float first = screen.top - 450.0f;
    button(world, "ResumeButton", panel, "Resume", {0.0f, first}, {420.0f, 130.0f},
           call(handler, &PauseMenuHandler::onClickResume));
    button(world, "RestartButton", panel, "REstart", {0.0f, first - 165.0f}, {420.0f, 130.0f},
           call(handler, &PauseMenuHandler::onClickRestart));
    button(world, "HomeButton", panel, "home", {0.0f, first - 330.0f}, {420.0f, 130.0f},
           call(handler, &PauseMenuHandler::onClickHome));
    if (withNativeAd) {
        // Measured from the card's bottom, unlike the buttons. The plain variant leaves this field
        // unset.
        handler.nativeAdPanel = buildNativeAdPanel(world, panel, {0.0f, screen.bottom + 220.0f});
    }
    screen.root->setActive(false);
    return handler;
}

}  // namespace leap
