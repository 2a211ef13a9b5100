/*
 * Builds the character selection screen twice, once plain and once with room for a native ad, and
 * hands both to the menu. One builder makes either variant, so the two differ only in name, panel
 * height and position, and the ad panel. It works from the outside in: panel, one entry per
 * character with its price, arrows, action buttons, then the popups. While building, it gives the
 * selection component its objects and records pictures in the variant's image slots. The
 * characters are visited a second time at the end, because the popup they share is built last.
 */
#include "scenes/character_selection_screen.hpp"

#include <string>
#include <vector>

#include "core/characters.hpp"
#include "menus/character_buying.hpp"
#include "menus/character_pose_names.hpp"
#include "menus/character_selection.hpp"
#include "menus/main_menu.hpp"
#include "menus/menu_handler.hpp"
#include "monetisation/native_ad_display.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "scenes/art_library.hpp"
#include "scenes/content.hpp"
#include "scenes/menu_parts.hpp"
#include "scenes/message_popup.hpp"
#include "scenes/native_ad_panel.hpp"
#include "scenes/ui_parts.hpp"

namespace leap {

namespace {

using namespace ui_parts;

// Used to pass a button's own picture to the image slots.
Ref<Image> imageOf(Button& control) {
    return control.gameObject().getComponent<Image>();
}

/// The not-enough popup of the characters, with its ways to the coins and the gems shop;
/// each closes the popup on its way.
MessagePopup cantBuyPopup(World& world, Transform& screen) {
    MessagePopup popup = buildMessagePopup(world, screen, "CantBuyPopup", "NOT ENOUGH");
    // The popup's root is captured by value because the local popup is gone when the button is
    // pressed. It is tested at each press, since the object may no longer exist by then.
    const auto toShop = [&world, root = popup.root] {
        if (root) {
            root->setActive(false);
        }
        // The menu is looked up at the press and not while building, so the popup does not depend
        // on the menu being ready yet; without a menu the press just closes the popup.
        if (MenuHandler::Instance(world) && MenuHandler::Instance(world)->mainMenu) {
            MenuHandler::Instance(world)->mainMenu->onClickShop();
        }
    };
    Transform& card = popup.card->transform();
    // The names of these two buttons are used again in buildCharacterScreen, which finds them by
    // name under the card; rename them in both places.
    menu_parts::textButton(world, "ShopCoinsButton", card, "buy btn_new", "GET COINS",
                           {0.0f, -170.0f}, {400.0f, 110.0f}, toShop, 44);
    menu_parts::textButton(world, "ShopGemsButton", card, "buy btn_new", "GET GEMS",
                           {0.0f, -170.0f}, {400.0f, 110.0f}, toShop, 44);
    return popup;
}

// Builds one variant, hidden, and returns its component. Positions inside the panel are derived
// from its top edge, so both variants share one layout although their heights differ.
CharacterSelection& buildCharacterScreen(World& world, Transform& canvas,
                                         const GameContent& content, Variant variant,
                                         CharacterSelectionScreenImages& images) {
    const bool withNativeAd = variant == Variant::WithNativeAd;
    GameObject& screen = menu_parts::menuScreen(
        world, canvas,
        withNativeAd ? "CharacterSelectionScreenWithNativeAd" : "CharacterSelectionScreen", "bg");
    auto& selection = screen.addComponent<CharacterSelection>();
    // The native-ad variant's card ends a margin below its buttons, above the native ad.
    const float height = withNativeAd ? 1240.0f : 1500.0f;
    // The native-ad panel spans 290 - 620 = -330 to 910 on the screen, which leaves the space
    // below -330 to the ad; the plain one is centred and spans -750 to 750.
    const float centreY = withNativeAd ? 290.0f : 0.0f;
    Image& card = menu_parts::panel(world, "Panel", screen.transform(), "charachter",
                                    {0.0f, centreY}, {1000.0f, height});
    // The Heading slot takes the panel's picture, not the text label named "Heading" below.
    images.Heading = card;
    Transform& panel = card.transform();
    const float top = height / 2.0f;
    label(world, "Heading", panel, "CHARACTERS", {0.0f, top - 90.0f}, {700.0f, 100.0f}, 64, kPaper);
    images.CloseButton =
        imageOf(button(world, "CloseButton", panel, "cross", {440.0f, top - 20.0f},
                       {110.0f, 110.0f}, call(selection, &CharacterSelection::onClickBack)));

    const float cardY = top - 560.0f;
    Image& frame =
        menu_parts::panel(world, "Card", panel, "CHRAC card bg", {0.0f, cardY}, {560.0f, 700.0f});
    images.CharacterCards.emplace_back(frame);
    GameObject& list = rect(world, "Characters", frame.transform(), {0.0f, 0.0f}, {560.0f, 700.0f});
    // The number counts from 0 and indexes the pose names and the content's prices alike, so both
    // must hold at least kCharacterCount entries in the same order.
    for (int number = 0; number < kCharacterCount; ++number) {
        GameObject& character = rect(world, "Character" + std::to_string(number), list.transform(),
                                     {0.0f, 40.0f}, {420.0f, 420.0f});
        auto& picture = character.addComponent<Image>();
        picture.setSprite(
            world.system<ArtLibrary>().sprite(kHappyPoseNames[static_cast<std::size_t>(number)]));
        picture.setPreserveAspect(true);
        picture.setRaycastTarget(false);
        auto& buying = character.addComponent<CharacterBuying>();
        buying.CharacterNumber = std::to_string(number);
        const CharacterPrice& price = content.characterPrices[static_cast<std::size_t>(number)];
        buying.RequiredAssetAmount = price.amount;
        buying.RequiredAssetType = price.currency;
        // Added in order of number, so a character's place in this list is its number.
        selection.CharactersList.emplace_back(character);
        // The first character is always owned: it has no lock marks.
        if (number == 0) {
            continue;
        }
        Image& lock =
            image(world, "Lock", character.transform(), "lock", {170.0f, 200.0f}, {120.0f, 140.0f});
        // The first character is skipped above, so this list is shifted by one: entry 0 is the
        // lock of character 1.
        images.LockImagesForAllCharacters.emplace_back(lock);
        GameObject& tag =
            rect(world, "Price", character.transform(), {0.0f, -270.0f}, {400.0f, 90.0f});
        // Only the currency "G" gets the gem picture and the gem slot; any other value is shown as
        // coins. The same test picks the slot below, so change both together.
        Image& icon = image(world, "Icon", tag.transform(),
                            price.currency == "G" ? "Vector Smart Object" : "Vector Smart Object3",
                            {-110.0f, 0.0f}, {80.0f, 80.0f});
        (price.currency == "G" ? images.GemIcons : images.CoinIcons).emplace_back(icon);
        label(world, "Amount", tag.transform(), std::to_string(price.amount), {50.0f, 0.0f},
              {220.0f, 80.0f}, 50, kInk, TextAnchor::MiddleLeft);
        // Both stay unset for character 0, which has neither a lock nor a price.
        buying.Child = lock.gameObject();
        buying.Child2 = tag;
    }

    images.Arrows.push_back(
        imageOf(button(world, "NextButton", panel, "arrow  slide", {400.0f, cardY},
                       {130.0f, 130.0f}, call(selection, &CharacterSelection::NextCharacter))));
    Button& previous =
        button(world, "PreviousButton", panel, "arrow  slide", {-400.0f, cardY}, {130.0f, 130.0f},
               call(selection, &CharacterSelection::PreviousCharacter));
    // There is one arrow picture, so the left arrow is the right one turned by half a circle.
    previous.transform().setLocalRotation(180.0f);
    images.Arrows.push_back(imageOf(previous));

    // The frame ends 350 below cardY and the 130-high buttons begin 405 below it, a gap of 55. In
    // the native-ad variant cardY is 60 and buttonsY -410, so the buttons end at -475, 145 above
    // the panel's lower edge at -620.
    const float buttonsY = cardY - 470.0f;
    selection.SelectButton =
        menu_parts::textButton(world, "SelectButton", panel, "buy btn_new", "SELECT",
                               {0.0f, buttonsY}, {400.0f, 130.0f},
                               call(selection, &CharacterSelection::SelectCharacter), 56)
            .gameObject();
    // The character in use leads on to the environments as well.
    selection.SelectedButton =
        menu_parts::textButton(world, "SelectedButton", panel, "btn 01 native", "SELECTED",
                               {0.0f, buttonsY}, {400.0f, 130.0f},
                               call(selection, &CharacterSelection::SelectCharacter), 56)
            .gameObject();
    // Unlock spans -400 to -20 and the ads button 20 to 400, so the two fit side by side; Select
    // and Selected share the centre spot instead.
    selection.unlockButton =
        menu_parts::textButton(world, "UnlockButton", panel, "buy button 1", "UNLOCK",
                               {-210.0f, buttonsY}, {380.0f, 130.0f},
                               call(selection, &CharacterSelection::BuyPlayer), 50)
            .gameObject();
    Button& ads = button(world, "AdsButton", panel, "WatchAdButton", {210.0f, buttonsY},
                         {380.0f, 130.0f}, call(selection, &CharacterSelection::BuyWithAds));
    // The picture is stretched over the whole 380 x 130 box, to match the unlock button beside it.
    ads.gameObject().getComponent<Image>()->setPreserveAspect(false);
    images.WatchAdButtons.push_back(imageOf(ads));
    selection.adsText =
        label(world, "AdsText", ads.transform(), "0/0", {50.0f, 0.0f}, {220.0f, 80.0f}, 48, kPaper);
    menu_parts::rimCaption(*selection.adsText);
    selection.AdsButton = ads.gameObject();

    // The plain variant leaves nativeAdPanel unset.
    if (withNativeAd) {
        NativeAdDisplay& ad =
            buildNativeAdPanel(world, screen.transform(), {0.0f, kNativeAdAboveBannerY});
        selection.nativeAdPanel = ad;
        menu_parts::setAdPanelImages(images, ad);
    }
    // The popups come last, so they cover the whole screen, the native ad included.
    const MessagePopup cantBuy = cantBuyPopup(world, screen.transform());
    // All characters share this one popup. The component is used without a test because the loop
    // above adds it to every entry of the list, and the two buttons are found by the names
    // cantBuyPopup gave them.
    for (const Ref<GameObject>& character : selection.CharactersList) {
        auto* buying = character->getComponent<CharacterBuying>();
        buying->cantBuyPopup = cantBuy.root;
        buying->cantBuyText = cantBuy.text;
        buying->ShopCoins = cantBuy.card->transform().find("ShopCoinsButton")->gameObject();
        buying->shopGems = cantBuy.card->transform().find("ShopGemsButton")->gameObject();
    }
    const MessagePopup complete =
        buildMessagePopup(world, screen.transform(), "PurchaseCompletePopup", "UNLOCKED");
    selection.purchaseCompletePopup = complete.root;
    selection.purchaseCompleteText = complete.text;
    // Hidden only once everything is wired; the screen starts closed.
    screen.setActive(false);
    return selection;
}

}  // namespace

void buildCharacterSelectionScreens(World& world, Transform& canvas, MenuHandler& menu,
                                    const GameContent& content) {
    for (const Variant variant : kVariants) {
        // Each variant fills its own set of image slots, picked by the variant, and its own field
        // of the menu. The conditional below chooses which field is assigned: the plain one, or
        // the native-ad one for the other variant.
        CharacterSelection& selection = buildCharacterScreen(
            world, canvas, content, variant, menu.imageSlots.CharacterSelectionScreen[variant]);
        (variant == Variant::Plain ? menu.characterSelectioncreen
                                   : menu.characterSelectioncreenWithNativeAd) = selection;
    }
}

}  // namespace leap
