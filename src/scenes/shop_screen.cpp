/*
 * Lays out the shop twice from one shared routine, once plain and once taller with a native ad
 * panel. buildShopScreens runs buildShop for each variant, which stacks the heading, coin packs,
 * gem packs and permanent products downwards from the card's top edge. Prices, amounts and product
 * ids come from the game content, and art and image slots are matched to them by position in their
 * lists. The pictures made on the way are recorded in the variant's ShopScreenImages, and a buy
 * button hands its product id to that variant's ShopMenu.
 */
#include "scenes/shop_screen.hpp"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "menus/menu_handler.hpp"
#include "menus/shop_menu.hpp"
#include "monetisation/native_ad_display.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "scenes/content.hpp"
#include "scenes/menu_parts.hpp"
#include "scenes/message_popup.hpp"
#include "scenes/native_ad_panel.hpp"
#include "scenes/ui_parts.hpp"

namespace leap {

namespace {

using namespace ui_parts;

// The close button is placed from half this width: 1000 / 2 - 60 puts it at x = 440.
constexpr float kCardWidth = 1000.0f;
/// Height of the shop card's coloured head band, in canvas units.
constexpr float kHeadHeight = 178.0f;
constexpr Vec2 kSectionSize{940.0f, 330.0f};
constexpr Vec2 kPackSize{270.0f, 300.0f};
/// The permanent products' cards keep their pictures' 3:4 shape.
constexpr Vec2 kCardSize{285.0f, 380.0f};
/// Distance between the centres of neighbouring packs and cards in a row.
constexpr float kColumnStep = 305.0f;
// Sizes the art and slot arrays below, and so caps how many packs a row can show.
constexpr std::size_t kPacksPerRow = 3;
// Entry k is the picture of the k-th pack in the content's list, so reordering the packs there
// changes which picture each one gets.
constexpr std::array<const char*, kPacksPerRow> kCoinPackArt{"coins bag", "coin bags",
                                                             "Coins chest 2"};
constexpr std::array<const char*, kPacksPerRow> kGemPackArt{"dimonds 2", "dimond s bag",
                                                            "dimonds chest"};
// Pointers to members let packRow fill the coin or the gem slots with the same loop: for k = 0,
// images.*offers[k] is CoinOffer1Image here and GemOffer1Image with the array below.
constexpr std::array<Ref<Image> ShopScreenImages::*, kPacksPerRow> kCoinOfferSlots{
    &ShopScreenImages::CoinOffer1Image, &ShopScreenImages::CoinOffer2Image,
    &ShopScreenImages::CoinOffer3Image};
constexpr std::array<Ref<Image> ShopScreenImages::*, kPacksPerRow> kGemOfferSlots{
    &ShopScreenImages::GemOffer1Image, &ShopScreenImages::GemOffer2Image,
    &ShopScreenImages::GemOffer3Image};

/// 15000 reads "15,000".
std::string groupedDigits(int amount) {
    std::string digits = std::to_string(amount);
    // Works from the right so that an inserted comma does not shift the places still to come:
    // 1234567 becomes 1234,567 at 4 and then 1,234,567 at 1. Stopping at 0 keeps a three-digit
    // number such as 500 free of a leading comma. A minus sign would count as a digit, so amounts
    // are expected to be zero or more.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return digits;
}

// Centres a row on x = 0: three columns stand at -305, 0 and 305, two at -152.5 and 152.5. The
// count must be at least 1, because columns - 1 is unsigned and would wrap round at 0.
float columnX(std::size_t column, std::size_t columns) {
    return (static_cast<float>(column) - static_cast<float>(columns - 1) / 2.0f) * kColumnStep;
}

/// The green button under a product with its price; a press goes to the store.
void buyButton(World& world, Transform& parent, const std::string& price, float y, ShopMenu& shop,
               const std::string& productId, ShopScreenImages& images) {
    // The press can come long after this function has returned, so the handler keeps its own copy
    // of the product id and a checked handle to the shop instead of the references passed in.
    Button& buy = menu_parts::textButton(
        world, "BuyButton", parent, "buy button 1", price, {0.0f, y}, {220.0f, 80.0f},
        [handle = Ref<ShopMenu>(shop), productId] {
            if (handle) {
                handle->onClickBuyProduct(productId);
            }
        },
        38);
    // Buttons are appended in building order: the coin packs, then the gem packs, then the three
    // permanent products. Code that reads the list by index depends on that order.
    images.BuyButtons.emplace_back(buy.gameObject().getComponent<Image>());
}

/// A row of coin or gem packs on its section picture.
Ref<Image> packRow(World& world, Transform& panel, const char* name, const char* sectionArt,
                   const std::vector<ShopPack>& packs,
                   const std::array<const char*, kPacksPerRow>& art, float y, ShopMenu& shop,
                   const std::array<Ref<Image> ShopScreenImages::*, kPacksPerRow>& offers,
                   ShopScreenImages& images) {
    Image& section = menu_parts::panel(world, name, panel, sectionArt, {0.0f, y}, kSectionSize);
    // Packs beyond the third are not shown, since the art and slot arrays end there. With fewer
    // packs the row is centred for the smaller count and the remaining offer slots are left
    // untouched; an empty list leaves the bare section picture.
    const std::size_t count = std::min(packs.size(), kPacksPerRow);
    for (std::size_t k = 0; k < count; ++k) {
        Image& item = menu_parts::panel(world, "Pack" + std::to_string(k + 1), section.transform(),
                                        "store item bd", {columnX(k, count), 0.0f}, kPackSize);
        images.ItemBGs.emplace_back(item);
        images.*offers[k] =
            image(world, "Picture", item.transform(), art[k], {0.0f, 52.0f}, {170.0f, 150.0f});
        label(world, "Amount", item.transform(), groupedDigits(packs[k].amount), {0.0f, -38.0f},
              {250.0f, 60.0f}, 44);
        buyButton(world, item.transform(), packs[k].price, -104.0f, shop, packs[k].id, images);
    }
    return section;
}

/// The face that takes a permanent product's buy button's place once it is owned.
void purchasedFace(World& world, Transform& card, float y) {
    // Hidden until something activates it. It is placed at the same height as the card's buy
    // button, so the two must not be shown together.
    GameObject& face = rect(world, "PurchasedButton", card, {0.0f, y}, {240.0f, 80.0f});
    image(world, "Tick", face.transform(), "tick", {-84.0f, 0.0f}, {56.0f, 56.0f});
    label(world, "Label", face.transform(), "OWNED", {28.0f, 0.0f}, {170.0f, 64.0f}, 32);
    face.setActive(false);
}

/// The remove-ads, all-players and super-offer cards, each with its buy button and the
/// face that replaces it once the product is owned.
void permanentRow(World& world, Transform& panel, const GameContent& content, float y,
                  ShopMenu& shop, ShopScreenImages& images) {
    GameObject& row = rect(world, "Permanent", panel, {0.0f, y}, {940.0f, kCardSize.y});
    // The ids are taken by position: 0 for remove ads, 1 for all players, 2 for the super offer.
    // The list needs at least three entries in that order, as the index is not checked.
    const std::vector<std::string>& ids = content.purchaseStore.nonConsumableProductIds;
    const ShopProductsContent& products = content.shopProducts;
    const auto card = [&](const char* name, const char* art, std::size_t column,
                          const char* caption, const std::string& price,
                          std::size_t product) -> Image& {
        Image& picture = menu_parts::panel(world, name, row.transform(), art,
                                           {columnX(column, 3), 0.0f}, kCardSize);
        label(world, "Caption", picture.transform(), caption, {0.0f, -66.0f}, {260.0f, 76.0f}, 30);
        buyButton(world, picture.transform(), price, -145.0f, shop, ids[product], images);
        purchasedFace(world, picture.transform(), -145.0f);
        return picture;
    };
    images.RemoveAdsCard =
        card("RemoveAds", "card remove ads", 0, "NO ADS", products.removeAds.price, 0);
    images.AllPlayersCard =
        card("AllPlayers", "card char", 1, "ALL PLAYERS", products.allPlayers.price, 1);
    // Kept as a reference because the ribbon and the two icons are added as children of this card
    // after it is built.
    Image& offer =
        card("SuperOffer", "offer", 2, "NO ADS +\nALL PLAYERS", products.superOffer.price, 2);
    images.SuperOfferCard = offer;
    images.SuperOfferRibbon =
        image(world, "Ribbon", offer.transform(), "super offer", {0.0f, 150.0f}, {270.0f, 70.0f});
    image(world, "RemoveAdsIcon", offer.transform(), "removeads", {-60.0f, 50.0f},
          {110.0f, 110.0f});
    image(world, "AllPlayersIcon", offer.transform(), "card char", {60.0f, 50.0f}, {82.0f, 110.0f});
}

ShopMenu& buildShop(World& world, Transform& canvas, const GameContent& content, Variant variant,
                    ShopScreenImages& images) {
    const bool withNativeAd = variant == Variant::WithNativeAd;
    GameObject& screen = menu_parts::menuScreen(
        world, canvas, withNativeAd ? "ShopScreenWithNativeAd" : "ShopScreen", "bg");
    auto& shop = screen.addComponent<ShopMenu>();
    // The extra 200 units make room for the ad panel. The rows are measured from the top edge, so
    // they move up by 100 in the taller card and leave the space below them.
    const float height = withNativeAd ? 1700.0f : 1500.0f;
    Image& card = menu_parts::panel(world, "Panel", screen.transform(),
                                    withNativeAd ? "shop popup native" : "shop", {0.0f, 40.0f},
                                    {kCardWidth, height});
    images.Panel = card;
    Transform& panel = card.transform();
    const float top = height / 2.0f;
    label(world, "Heading", panel, "SHOP", {0.0f, top - kHeadHeight / 2.0f}, {700.0f, 100.0f}, 64,
          kPaper);
    images.CloseButton =
        button(world, "CloseButton", panel, "cross", {kCardWidth / 2.0f - 60.0f, top - 20.0f},
               {110.0f, 110.0f}, call(shop, &ShopMenu::onClickBack))
            .gameObject()
            .getComponent<Image>();

    // Lower edge of the head band, from which the rows are measured. In the plain card it is 750 -
    // 178 = 572, which puts the row centres at 392, 47 and -338; with the native ad it is 672, and
    // they are at 492, 147 and -238.
    const float contentTop = top - kHeadHeight;
    const ShopProductsContent& products = content.shopProducts;
    images.CoinsSectionBG =
        packRow(world, panel, "CoinPacks", "Rectangle 3", products.coinPacks, kCoinPackArt,
                contentTop - 180.0f, shop, kCoinOfferSlots, images);
    images.GemsSectionBG = packRow(world, panel, "GemPacks", "Rectangle 3 copy", products.gemPacks,
                                   kGemPackArt, contentTop - 525.0f, shop, kGemOfferSlots, images);
    permanentRow(world, panel, content, contentTop - 910.0f, shop, images);
    if (withNativeAd) {
        NativeAdDisplay& ad = buildNativeAdPanel(world, panel, {0.0f, -600.0f});
        shop.nativeAdPanel = ad;
        menu_parts::setAdPanelImages(images, ad);
    }

    const MessagePopup notReady =
        buildMessagePopup(world, screen.transform(), "StoreNotReadyPopup", "STORE",
                          "The store is not ready yet.\nPlease try again later.");
    // The handler holds its own handle to the popup's root, because notReady is a local that is
    // gone by the time the button is pressed.
    menu_parts::textButton(
        world, "OkButton", notReady.card->transform(), "buy button 1", "OK", {0.0f, -170.0f},
        {260.0f, 100.0f},
        [popup = notReady.root] {
            if (popup) {
                popup->setActive(false);
            }
        },
        48);
    shop.storeNotReadyPopup = notReady.root;
    screen.setActive(false);
    return shop;
}

}  // namespace

void buildShopScreens(World& world, Transform& canvas, MenuHandler& menu,
                      const GameContent& content) {
    // The variant picks both the image slots and the menu's shop handle, so the two screens never
    // share either.
    for (const Variant variant : kVariants) {
        ShopMenu& shop =
            buildShop(world, canvas, content, variant, menu.imageSlots.ShopScreen[variant]);
        (variant == Variant::Plain ? menu.shopMenu : menu.shopMenuWithNativeAd) = shop;
    }
}

}  // namespace leap
