/*
 * Builds the loading screen twice, with and without a native ad, and connects both to the menu
 * handler. One builder serves both variants, choosing names and heights by variant; it writes the
 * screen and its pictures through reference parameters and returns the bar. The outer loop picks
 * the menu fields that receive these results.
 */
#include "scenes/loading_screen.hpp"

#include "menus/menu_handler.hpp"
#include "monetisation/native_ad_display.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "scenes/menu_parts.hpp"
#include "scenes/native_ad_panel.hpp"
#include "scenes/ui_parts.hpp"

namespace leap {

namespace {

using namespace ui_parts;

Slider& buildLoadingScreen(World& world, Transform& canvas, Variant variant,
                           Ref<GameObject>& screenField, LoadingScreenImages& images) {
    const bool withNativeAd = variant == Variant::WithNativeAd;
    GameObject& screen = menu_parts::menuScreen(
        world, canvas, withNativeAd ? "LoadingScreenWithNativeAd" : "LoadingScreen", "LoadingBG");
    Transform& root = screen.transform();
    // The background comes from `menuScreen`, which must have named it "Background": the lookup is
    // used without a check.
    images.BG = root.find("Background")->gameObject().getComponent<Image>();
    // The native-ad variant lifts the picture above its ad, and the bar stays above the
    // banner strip along the bottom.
    const float shift = withNativeAd ? 180.0f : 0.0f;
    // The title takes only 30% of the shift, rising from 560 to 614, while the character rises the
    // full 180, from 60 to 240.
    images.Title =
        image(world, "Title", root, "GAMES TEXT", {0.0f, 560.0f + shift * 0.3f}, {840.0f, 168.0f});
    images.Character =
        image(world, "Character", root, "main chrachter", {0.0f, 60.0f + shift}, {560.0f, 560.0f});
    // The bar and its text move together, so the text stays 100 above the bar in both variants.
    Slider& bar =
        menu_parts::loadingSlider(world, "LoadingBar", root, "Loadng bg", "loading fill",
                                  {0.0f, withNativeAd ? -720.0f : -560.0f}, {800.0f, 70.0f});
    images.BarBG = bar.gameObject().getComponent<Image>();
    // Without such a child the `BarFill` slot is left as it was.
    if (Transform* fillObject = bar.transform().find("FillArea/Fill")) {
        images.BarFill = fillObject->gameObject().getComponent<Image>();
    }
    label(world, "LoadingText", root, "LOADING...", {0.0f, withNativeAd ? -620.0f : -460.0f},
          {800.0f, 90.0f}, 60, kPaper);
    if (withNativeAd) {
        menu_parts::setAdPanelImages(images, buildNativeAdPanel(world, root, {0.0f, -390.0f}));
    }
    // `screenField` is a field of the menu handler, so this assignment is what wires the screen to
    // it.
    screenField = screen;
    screen.setActive(false);
    return bar;
}

}  // namespace

void buildLoadingScreens(World& world, Transform& canvas, MenuHandler& menu) {
    for (const Variant variant : kVariants) {
        const bool plain = variant == Variant::Plain;
        // The screen field and the bar field must follow the same choice, or progress would be
        // shown on the other variant's bar.
        Slider& bar = buildLoadingScreen(
            world, canvas, variant, plain ? menu.loadingScreen : menu.loadingScreenWithNativeAd,
            menu.imageSlots.LoadingScreen[variant]);
        (plain ? menu.loadingBar : menu.loadingBarOnLoadingScreenWithNativeAd) = bar;
    }
}

}  // namespace leap
