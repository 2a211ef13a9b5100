/*
 * Builds the environment selection screen in a plain and a native-ad variant from one routine.
 * Each variant has its own screen component, a strip of three world cards moved by a tween, and a
 * popup for a locked world. Card pictures, play buttons and gift badges are returned by the card
 * builder and then handed to the component and to that variant's image slots. The first card
 * starts play through the main menu, while the other two go through the screen component.
 */
#include "scenes/environment_selection_screen.hpp"

#include <vector>

#include "menus/environment_selection_screen.hpp"
#include "menus/main_menu.hpp"
#include "menus/menu_handler.hpp"
#include "monetisation/native_ad_display.hpp"
#include "platform/anim/tween.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "scenes/art_library.hpp"
#include "scenes/menu_parts.hpp"
#include "scenes/native_ad_panel.hpp"
#include "scenes/ui_parts.hpp"

namespace leap {

namespace {

using namespace ui_parts;

/// The panel's x with card 0 in view; each card sits this far from the next.
constexpr float kCardSpacing = 772.0f;
constexpr float kSwipeSeconds = 0.3f;
/// The locked-environment popup; its title sits in the picture's head band.
constexpr Vec2 kLockedPopupSize{800.0f, 420.0f};

// References to the parts of one card that are wired up after it is built: the card and play
// pictures and the gift badge's object.
struct CardParts {
    Ref<Image> card;
    Ref<Image> play;
    Ref<GameObject> badge;
};

CardParts environmentCard(World& world, Transform& cards, const char* name, const char* art,
                          float x, std::function<void()> onPlay,
                          EnvironmentSelectionScreenImages& images) {
    Image& card = image(world, name, cards, art, {x, 0.0f}, {700.0f, 1000.0f});
    // The card's lower edge is at -500 and the button spans -485 to -635, so the button overlaps
    // the card by only 15 and hangs below it. Moving the cards down must leave room for it.
    Button& play = button(world, "PlayButton", card.transform(), "play btn", {0.0f, -560.0f},
                          {400.0f, 150.0f}, std::move(onPlay));
    Image& badge = image(world, "RewardImage", play.transform(), "purpleGift", {170.0f, 60.0f},
                         {110.0f, 110.0f});
    // Appended once per card, so the order of the builder's calls (Basic, Snow, Lava) is the order
    // of both lists.
    images.PlayButtons.emplace_back(play.gameObject().getComponent<Image>());
    images.RewardImages.emplace_back(badge);
    return {card, play.gameObject().getComponent<Image>(), badge.gameObject()};
}

GameObject& buildEnvironmentScreen(World& world, Transform& canvas, Variant variant,
                                   EnvironmentSelectionScreenImages& images) {
    const bool withNativeAd = variant == Variant::WithNativeAd;
    GameObject& screen = menu_parts::menuScreen(
        world, canvas,
        withNativeAd ? "EnvironmentSelectionScreenWithNativeAd" : "EnvironmentSelectionScreen",
        "bg");
    auto& environments = screen.addComponent<EnvironmentSelectionScreen>();
    Transform& root = screen.transform();
    const ArtLibrary& art = world.system<ArtLibrary>();
    environments.PlayBtnGreen = art.sprite("play btn");
    environments.PlayBtnPurple = art.sprite("play btn purple");
    // Must agree with the strip's starting x below, which puts the first card in view.
    environments.selectedEnv = 0;

    images.HomeButton =
        button(world, "HomeButton", root, "home small", {40.0f, -40.0f}, {130.0f, 130.0f},
               call(environments, &EnvironmentSelectionScreen::onClickBack), kTopLeft)
            .gameObject()
            .getComponent<Image>();
    label(world, "Heading", root, "CHOOSE A WORLD", {0.0f, -100.0f}, {700.0f, 100.0f}, 64, kPaper,
          TextAnchor::MiddleCenter, kTop);

    // The native-ad variant keeps its play buttons above the native ad.
    const float cardsY = withNativeAd ? 195.0f : -40.0f;
    // The cards lie at -772, 0 and 772 inside the strip. With the strip at 772 the Basic card
    // lands at 0, the middle; moving the strip to 0 centres Snow, and -772 centres Lava.
    GameObject& cards = rect(world, "Cards", root, {kCardSpacing, cardsY}, {700.0f, 1000.0f});
    auto& tween = cards.addComponent<Tween>();
    tween.duration = kSwipeSeconds;
    tween.ease = Ease::EaseOut;
    // Both ends equal the starting position, so playing the tween before a swipe has set new ends
    // leaves the strip where it is.
    tween.from = {kCardSpacing, cardsY, 0.0f};
    tween.to = {kCardSpacing, cardsY, 0.0f};
    environments.tween = tween;

    // The menu handler and its main menu are looked up at the tap, not now, and a tap does nothing
    // while either is absent. The world is captured by reference, so it has to outlive the button.
    const CardParts basic = environmentCard(
        world, cards.transform(), "BasicCard", "card 01", -kCardSpacing,
        [&world] {
            if (MenuHandler::Instance(world) && MenuHandler::Instance(world)->mainMenu) {
                MenuHandler::Instance(world)->mainMenu->onClickPlay(0);
            }
        },
        images);
    const CardParts snow =
        environmentCard(world, cards.transform(), "SnowCard", "card 2", 0.0f,
                        call(environments, &EnvironmentSelectionScreen::OnClickPlayEnv2), images);
    const CardParts lava =
        environmentCard(world, cards.transform(), "LavaCard", "card 3", kCardSpacing,
                        call(environments, &EnvironmentSelectionScreen::OnClickPlayEnv3), images);
    images.BasicCard = basic.card;
    images.SnowCard = snow.card;
    images.LavaCard = lava.card;
    // The component counts its cards from 1, while the environment passed to the main menu counts
    // from 0: env1 is the Basic card, whose button plays environment 0.
    environments.env1Play = basic.play;
    environments.env2Play = snow.play;
    environments.env3Play = lava.play;
    environments.env1PlayRewardImage = basic.badge;
    environments.env2PlayRewardImage = snow.badge;
    environments.env3PlayRewardImage = lava.badge;

    // Shares the cards' y, so it opens over the middle of the card in view in either variant, and
    // is created after the cards to lie above them.
    Image& popup = menu_parts::panel(world, "CantPlayPopup", root, "Powerups small popup",
                                     {0.0f, cardsY}, kLockedPopupSize);
    label(world, "Title", popup.transform(), "LOCKED", {0.0f, kLockedPopupSize.y / 2.0f - 62.0f},
          {560.0f, 90.0f}, 50, kPaper);
    environments.cantPlayText =
        label(world, "Text", popup.transform(), "", {0.0f, -50.0f}, {700.0f, 200.0f}, 50);
    // The close callback holds a Ref and tests it, so a tap after the popup is gone has no effect.
    const Ref<GameObject> popupObject = popup.gameObject();
    button(world, "CloseButton", popup.transform(), "cross", {350.0f, 160.0f}, {100.0f, 100.0f},
           [popupObject] {
               if (popupObject) {
                   popupObject->setActive(false);
               }
           });
    environments.cantPlayPopup = popupObject;
    popup.gameObject().setActive(false);

    if (withNativeAd) {
        // The ad panel exists in this variant alone, and its pictures join the same slot set as
        // the cards.
        menu_parts::setAdPanelImages(
            images, buildNativeAdPanel(world, root, {0.0f, kNativeAdAboveBannerY}));
    }
    screen.setActive(false);
    return screen;
}

}  // namespace

void buildEnvironmentSelectionScreens(World& world, Transform& canvas, MenuHandler& menu) {
    // Each pass writes to its own image set and its own menu member; the conditional on the left
    // picks which member receives the screen.
    for (const Variant variant : kVariants) {
        GameObject& screen = buildEnvironmentScreen(
            world, canvas, variant, menu.imageSlots.EnvironmentSelectionScreen[variant]);
        (variant == Variant::Plain ? menu.environmentSelectioncreen
                                   : menu.environmentSelectioncreenWithNativeAd) = screen;
    }
}

}  // namespace leap
