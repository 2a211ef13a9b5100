/*
 * Builds the special-offer popup: three offer cards stacked in one place, one shared buy button
 * and a close button. The menu handler holds the cards, and whichever one is active decides what a
 * press on Buy sells. The popup's own handler holds the ticks, the buy button and the close
 * button, and a CloseButtonReveal on the same root refers to that handler. The cards must exist
 * before the ticks are looked up and the products are paired with them.
 */
#include "scenes/inapp_popup_screen.hpp"

#include <string>
#include <utility>
#include <vector>

#include "menus/inapp_popup_hnadler.hpp"
#include "menus/menu_handler.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "scenes/close_button_reveal.hpp"
#include "scenes/content.hpp"
#include "scenes/end_screen_parts.hpp"
#include "scenes/menu_parts.hpp"
#include "scenes/store_button.hpp"
#include "scenes/ui_parts.hpp"

namespace leap {

namespace {

using namespace ui_parts;

/// One offer card; only the card the popup draws is shown.
Ref<GameObject> offerCard(World& world, Transform& panel, const char* name, const char* art,
                          std::string_view line) {
    // Under the popup's title band, above its buy button.
    Image& card = image(world, name, panel, art, {0.0f, 10.0f}, {480.0f, 640.0f});
    // Sits near the lower edge of the card, at -250 of -320, while the tick below goes to the
    // upper right corner.
    label(world, "Offer", card.transform(), line, {0.0f, -250.0f}, {440.0f, 80.0f}, 40, kInk);
    image(world, "Purchased", card.transform(), "tick", {170.0f, 270.0f}, {90.0f, 90.0f});
    // All cards share one position, so they start hidden; two active at once would overlap.
    card.gameObject().setActive(false);
    return card.gameObject();
}

}  // namespace

void buildInappPopup(World& world, Transform& canvas, MenuHandler& menu,
                     const GameContent& content) {
    EndScreen screen = endScreen(world, canvas, "InappPopup", "popup bg", false);
    Transform& panel = *screen.panel;
    auto& handler = screen.root->addComponent<InappPopupHnadler>();
    label(world, "Title", panel, "Special offer", {0.0f, screen.top - 90.0f}, {700.0f, 90.0f}, 60,
          kPaper);
    menu.InappPopupCoinsCard = offerCard(world, panel, "CoinsCard", "card coin", "Coin pack");
    menu.InappPopupUnlocKAllPlayersCard =
        offerCard(world, panel, "UnlockAllPlayersCard", "card char", "All characters");
    menu.InappPopupRemoveAdsCard =
        offerCard(world, panel, "RemoveAdsCard", "card remove ads", "No more ads");
    for (const Ref<GameObject>& card :
         {menu.InappPopupCoinsCard, menu.InappPopupUnlocKAllPlayersCard,
          menu.InappPopupRemoveAdsCard}) {
        // Finds the tick by the name offerCard gives it and uses the result unchecked, so the two
        // names must match. The list order is coins, characters, ads.
        handler.BuyBtns.emplace_back(card->transform().find("Purchased")->gameObject());
    }
    // The buy button sells the product of the card on show.
    const ShopProductsContent& products = content.shopProducts;
    // Read by position: entry 0 is sold by the no-ads card and entry 1 by the all-characters card.
    // The list needs at least two ids in that order, and the coin packs must not be empty.
    const std::vector<std::string>& permanent = content.purchaseStore.nonConsumableProductIds;
    const std::pair<Ref<GameObject>, std::string> sold[] = {
        {menu.InappPopupCoinsCard, products.coinPacks.front().id},
        {menu.InappPopupUnlocKAllPlayersCard, permanent[1]},
        {menu.InappPopupRemoveAdsCard, permanent[0]},
    };
    // The callback captures this vector by value, so the ids and card references stay usable after
    // this function returns.
    std::vector<std::pair<Ref<GameObject>, std::string>> cards(std::begin(sold), std::end(sold));
    Button& buy = button(world, "BuyButton", panel, "buy btn_new", {0.0f, screen.bottom + 110.0f},
                         {330.0f, 120.0f}, [&world, cards] {
                             // The first active card wins and ends the search. buyOnPress returns
                             // an action, which is run at once; with no card active, the press
                             // does nothing.
                             for (const auto& [card, productId] : cards) {
                                 if (card && card->activeSelf()) {
                                     buyOnPress(world, productId)();
                                     return;
                                 }
                             }
                         });
    menu_parts::rimCaption(
        label(world, "Label", buy.transform(), "Buy", {0.0f, 4.0f}, {300.0f, 90.0f}, 48, kPaper));
    handler.BuyBtn = buy.gameObject();

    const Ref<GameObject> popup = *screen.root;
    const Ref<MenuHandler> owner = menu;
    Button& close = button(world, "CloseButton", panel, "CloseBtn_new",
                           {380.0f, screen.top - 70.0f}, {110.0f, 110.0f}, [popup, owner] {
                               // Hides the popup before telling the menu, so the menu's own step
                               // runs with the popup already closed. Each reference is tested
                               // separately.
                               if (popup) {
                                   popup->setActive(false);
                               }
                               if (owner) {
                                   owner->onClickCloseInappPopup();
                               }
                           });
    handler.closeBtn = close.gameObject();
    auto& reveal = screen.root->addComponent<CloseButtonReveal>();
    reveal.popup = handler;
    reveal.delay = content.inappPopup.closeDelay;
    menu.InappPopup = popup;
    screen.root->setActive(false);
}

}  // namespace leap
