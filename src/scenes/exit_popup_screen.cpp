/*
 * Builds the two exit confirmations from one routine, run once per variant. Each pass makes a
 * hidden popup, binds Yes and Rate Us to the menu handler, and writes the pictures straight into
 * that variant's image slots, which it receives by reference. The finished root then goes to the
 * menu field of its variant; the native-ad pass also hands over its ad display.
 */
#include "scenes/exit_popup_screen.hpp"

#include "gameplay/sound_manager.hpp"
#include "menus/menu_handler.hpp"
#include "monetisation/native_ad_display.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "scenes/menu_parts.hpp"
#include "scenes/native_ad_panel.hpp"
#include "scenes/ui_parts.hpp"

namespace leap {

namespace {

using namespace ui_parts;

GameObject& buildExitPopup(World& world, Transform& canvas, MenuHandler& menu, Variant variant,
                           ExitConfirmationScreenImages& images) {
    const bool withNativeAd = variant == Variant::WithNativeAd;
    GameObject& root = menu_parts::popupScreen(
        world, canvas,
        withNativeAd ? "ExitConfirmationPopupWithNativeAd" : "ExitConfirmationPopup");
    // The plain card ends a margin below its buttons; the native-ad card holds the ad there.
    const float height = withNativeAd ? 1300.0f : 720.0f;
    Image& card = menu_parts::panel(world, "Panel", root.transform(), "popup bg", {0.0f, 0.0f},
                                    {900.0f, height});
    images.PopupBG = card;
    Transform& panel = card.transform();
    // Heading, text and buttons are placed down from the top edge, so both card heights share one
    // layout. The button row at top - 520 lies at -160 on the plain card (top 360) and at 130 on
    // the native-ad card (top 650).
    const float top = height / 2.0f;
    label(world, "Heading", panel, "EXIT", {0.0f, top - 90.0f}, {600.0f, 100.0f}, 64, kPaper);
    label(world, "Text", panel, "Do you want to leave the game?", {0.0f, top - 290.0f},
          {780.0f, 160.0f}, 54);
    menu_parts::textButton(world, "YesButton", panel, "buy btn_new", "YES", {-190.0f, top - 520.0f},
                           {320.0f, 120.0f}, call(menu, &MenuHandler::onClickYesExit));
    menu_parts::textButton(world, "RateUsButton", panel, "btn 01 native", "RATE US",
                           {190.0f, top - 520.0f}, {320.0f, 120.0f},
                           call(menu, &MenuHandler::onClickRateUs));
    // The close callback keeps its own Ref and tests it, so a press after the popup is gone only
    // plays the click.
    const Ref<GameObject> popup = root;
    images.CloseButton =
        button(world, "CloseButton", panel, "cross", {400.0f, top - 20.0f}, {110.0f, 110.0f},
               [&world, popup] {
                   playButtonClick(world);
                   if (popup) {
                       popup->setActive(false);
                   }
               })
            .gameObject()
            .getComponent<Image>();
    if (withNativeAd) {
        // Measured up from the bottom edge instead: -650 + 250 puts the ad's centre at -400, below
        // the buttons.
        NativeAdDisplay& ad = buildNativeAdPanel(world, panel, {0.0f, -top + 250.0f});
        menu.ExitConfirmationPopupNativeAd = ad;
        menu_parts::setAdPanelImages(images, ad);
    }
    root.setActive(false);
    return root;
}

}  // namespace

void buildExitPopups(World& world, Transform& canvas, MenuHandler& menu) {
    for (const Variant variant : kVariants) {
        GameObject& popup = buildExitPopup(world, canvas, menu, variant,
                                           menu.imageSlots.ExitConfirmationScreen[variant]);
        (variant == Variant::Plain ? menu.ExitConfirmationPopup
                                   : menu.ExitConfirmationPopupWithNativeAd) = popup;
    }
}

}  // namespace leap
