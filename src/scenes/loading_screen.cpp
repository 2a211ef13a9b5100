/*
 * Builds the plain loading screen and the native-ad one with the same code, then links both to the
 * menu. Each build returns its bar, writes its root into the field it is given and collects its
 * pictures in a temporary record, which `buildLoadingScreens` then copies into that variant's
 * image slots.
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

// Carries one variant's pictures from the builder to the slots. `ad` is filled only for the
// native-ad variant and read only there.
struct LoadingImages {
    Ref<Image> background, title, character, barBackground, barFill;
    menu_parts::AdPanelImages ad;
};

Slider& buildLoadingScreen(World& world, Transform& canvas, bool withNativeAd,
                           Ref<GameObject>& screenField, LoadingImages& images) {
    GameObject& screen = menu_parts::menuScreen(
        world, canvas, withNativeAd ? "LoadingScreenWithNativeAd" : "LoadingScreen", "LoadingBG");
    Transform& root = screen.transform();
    images.background = root.find("Background")->gameObject().getComponent<Image>();
    // The native-ad variant lifts the picture above its ad, and the bar stays above the
    // banner strip along the bottom.
    const float shift = withNativeAd ? 180.0f : 0.0f;
    // The title rises by just 0.3 of the shift, 54 units to 614, while the character takes all 180
    // and moves from 60 to 240.
    images.title =
        image(world, "Title", root, "GAMES TEXT", {0.0f, 560.0f + shift * 0.3f}, {840.0f, 168.0f});
    images.character =
        image(world, "Character", root, "main chrachter", {0.0f, 60.0f + shift}, {560.0f, 560.0f});
    Slider& bar =
        menu_parts::loadingSlider(world, "LoadingBar", root, "Loadng bg", "loading fill",
                                  {0.0f, withNativeAd ? -720.0f : -560.0f}, {800.0f, 70.0f});
    images.barBackground = bar.gameObject().getComponent<Image>();
    // If the slider has no such child, the fill's reference stays empty and the rest of the screen
    // is still built.
    if (Transform* fillObject = bar.transform().find("FillArea/Fill")) {
        images.barFill = fillObject->gameObject().getComponent<Image>();
    }
    // Sits 100 above the bar in both variants: -460 over -560, and -620 over -720.
    label(world, "LoadingText", root, "LOADING...", {0.0f, withNativeAd ? -620.0f : -460.0f},
          {800.0f, 90.0f}, 60, kPaper);
    if (withNativeAd) {
        images.ad = menu_parts::adPanelImages(buildNativeAdPanel(world, root, {0.0f, -390.0f}));
    }
    screenField = screen;
    screen.setActive(false);
    return bar;
}

}  // namespace

void buildLoadingScreens(World& world, Transform& canvas, MenuHandler& menu) {
    MenuImageSlots& slots = menu.imageSlots;
    LoadingImages plain;
    menu.loadingBar = buildLoadingScreen(world, canvas, false, menu.loadingScreen, plain);
    slots.LoadingScreenBG = plain.background;
    slots.LoadingScreenTitle = plain.title;
    slots.LoadingScreenCharacter = plain.character;
    slots.LoadingScreenBarBG = plain.barBackground;
    slots.LoadingScreenBarFill = plain.barFill;

    // A fresh record, so nothing from the plain screen can end up in the native-ad slots.
    LoadingImages withAd;
    menu.loadingBarOnLoadingScreenWithNativeAd =
        buildLoadingScreen(world, canvas, true, menu.loadingScreenWithNativeAd, withAd);
    slots.LoadingScreenWithNativeAdBG = withAd.background;
    slots.LoadingScreenWithNativeAdTitle = withAd.title;
    slots.LoadingScreenWithNativeAdCharacter = withAd.character;
    slots.LoadingScreenWithNativeAdBarBG = withAd.barBackground;
    slots.LoadingScreenWithNativeAdBarFill = withAd.barFill;
    slots.LoadingScreenWithNativeAdImageOfAd = withAd.ad.mark;
    slots.LoadingScreenWithNativeAdNativeAdBG = withAd.ad.card;
    slots.LoadingScreenWithNativeAdNativeAdButton = withAd.ad.action;
}

}  // namespace leap
