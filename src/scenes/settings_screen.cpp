/*
 * Builds the settings menu twice, once plain and once with room for a native ad, and stores both
 * in the MenuHandler. buildSettingsScreens runs buildSettingsScreen per variant; that one lays out
 * a card, uses soundSwitch for the music and effects switches, and connects the widgets to a
 * SettingsMenu. The switch pictures are also recorded in the variant's image slots. The screens
 * are left inactive, so something else has to show them.
 */
#include "scenes/settings_screen.hpp"

#include "menus/menu_handler.hpp"
#include "menus/settings_menu.hpp"
#include "monetisation/native_ad_display.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/toggle.hpp"
#include "scenes/menu_parts.hpp"
#include "scenes/native_ad_panel.hpp"
#include "scenes/ui_parts.hpp"

namespace leap {

namespace {

using namespace ui_parts;

// Carries a switch's pieces back to the caller, which needs them twice: as objects for
// SettingsMenu and as pictures for the image slots.
struct SwitchParts {
    Ref<Toggle> toggle;
    Ref<Image> on;
    Ref<Image> off;
};

/// A labelled switch: the "off" picture takes the taps and the "on" mark covers it while
/// the switch is on.
SwitchParts soundSwitch(World& world, Transform& panel, const char* name, const char* caption,
                        float y, SettingsMenu& settings, void (SettingsMenu::*onChange)()) {
    label(world, std::string(name) + "Label", panel, caption, {-150.0f, y}, {500.0f, 90.0f}, 46,
          kInk, TextAnchor::MiddleLeft);
    Image& off = menu_parts::panel(world, name, panel, "off", {240.0f, y}, {200.0f, 100.0f});
    off.setRaycastTarget(true);
    auto& toggle = off.gameObject().addComponent<Toggle>();
    // Set before the listener is added and without notifying, so building the screen does not run
    // onChange.
    toggle.setIsOnWithoutNotify(true);
    Image& on =
        menu_parts::panel(world, "On", off.transform(), "on", {0.0f, 0.0f}, {200.0f, 100.0f});
    // The lambda holds a Ref and checks it, so a toggle that changes once the menu is gone does
    // nothing. The new value is dropped because onChange takes no argument.
    toggle.onValueChanged().addListener([handle = Ref<SettingsMenu>(settings), onChange](bool) {
        if (handle) {
            ((*handle).*onChange)();
        }
    });
    return {toggle, on, off};
}

SettingsMenu& buildSettingsScreen(World& world, Transform& canvas, Variant variant,
                                  const std::string& privacyPolicyUrl,
                                  SettingsScreenImages& images) {
    const bool withNativeAd = variant == Variant::WithNativeAd;
    GameObject& screen = menu_parts::menuScreen(
        world, canvas, withNativeAd ? "SettingsScreenWithNativeAd" : "SettingsScreen", "bg");
    images.BG = screen.transform().find("Background")->gameObject().getComponent<Image>();
    auto& settings = screen.addComponent<SettingsMenu>();
    settings.privacyPolicyUrl = privacyPolicyUrl;

    // Contents are placed down from the top edge (450 plain, 650 with the ad), so both cards share
    // one layout and the extra 400 units open up at the bottom. The privacy button, for example,
    // lies at -190 or 10.
    const float height = withNativeAd ? 1300.0f : 900.0f;
    Image& card = menu_parts::panel(world, "Panel", screen.transform(),
                                    withNativeAd ? "settings popup native" : "settingsPanel",
                                    {0.0f, 40.0f}, {900.0f, height});
    images.Panel = card;
    Transform& panel = card.transform();
    const float top = height / 2.0f;
    label(world, "Heading", panel, "SETTINGS", {0.0f, top - 90.0f}, {600.0f, 100.0f}, 64, kPaper);
    images.CloseButton = button(world, "CloseButton", panel, "cross", {400.0f, top - 20.0f},
                                {110.0f, 110.0f}, call(settings, &SettingsMenu::onClickBack))
                             .gameObject()
                             .getComponent<Image>();

    const SwitchParts music = soundSwitch(world, panel, "MusicToggle", "MUSIC", top - 290.0f,
                                          settings, &SettingsMenu::toggleMusic);
    const SwitchParts effects = soundSwitch(world, panel, "SFXToggle", "SOUND EFFECTS",
                                            top - 450.0f, settings, &SettingsMenu::toggleSFX);
    settings.musicToggle = music.toggle;
    settings.musicOn = music.on->gameObject();
    settings.SFXToggle = effects.toggle;
    settings.sfxOn = effects.on->gameObject();
    images.MusicOn = music.on;
    images.MusicOff = music.off;
    images.SFXOn = effects.on;
    images.SFXOff = effects.off;

    menu_parts::textButton(world, "PrivacyPolicyButton", panel, "buy btn_new", "PRIVACY POLICY",
                           {0.0f, top - 640.0f}, {520.0f, 120.0f},
                           call(settings, &SettingsMenu::onClickPrivacyPolicy), 44);
    if (withNativeAd) {
        // Measured up from the bottom edge: -650 + 250 puts the panel at -400, below the privacy
        // button, which ends at -50.
        NativeAdDisplay& ad = buildNativeAdPanel(world, panel, {0.0f, -top + 250.0f});
        settings.nativeAdPanel = ad;
        menu_parts::setAdPanelImages(images, ad);
    }
    screen.setActive(false);
    return settings;
}

}  // namespace

void buildSettingsScreens(World& world, Transform& canvas, MenuHandler& menu,
                          const std::string& privacyPolicyUrl) {
    for (const Variant variant : kVariants) {
        // The variant picks both the image slots and, below, the menu field: the conditional
        // yields the chosen field itself, so the assignment writes straight into it.
        SettingsMenu& settings = buildSettingsScreen(world, canvas, variant, privacyPolicyUrl,
                                                     menu.imageSlots.SettingsScreen[variant]);
        (variant == Variant::Plain ? menu.settingsMenu : menu.settingsMenuWithNativeAd) = settings;
    }
}

}  // namespace leap
