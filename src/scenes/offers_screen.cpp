/*
 * Builds the special-offers popup: three offer cards, a buy button for each, and a close button.
 * The loop fills the lists of SpecialOffersHandler in step, so one index stands for the card, its
 * mark, its buy button and the product sold. Pressing a card passes that index to the handler,
 * buying goes through buyOnPress, and closing goes to the menu handler.
 */
#include "scenes/offers_screen.hpp"

#include <cstddef>
#include <string>

#include "menus/menu_handler.hpp"
#include "monetisation/offers_handler.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "scenes/art_library.hpp"
#include "scenes/content.hpp"
#include "scenes/menu_parts.hpp"
#include "scenes/store_button.hpp"
#include "scenes/ui_parts.hpp"

namespace leap {

using namespace ui_parts;

void buildSpecialOffersScreen(World& world, Transform& canvas, MenuHandler& menu) {
    GameObject& root = menu_parts::popupScreen(world, canvas, "SpecialOffersScreen");
    auto& offers = root.addComponent<SpecialOffersHandler>();
    const ArtLibrary& art = world.system<ArtLibrary>();
    offers.selectedOffer = art.sprite("OfferSelectedBG");
    offers.unSelectedOffer = art.sprite("OfferUnselectedBG");
    Image& card = menu_parts::panel(world, "Panel", root.transform(), "specialOffersPopup",
                                    {0.0f, 0.0f}, {1000.0f, 1500.0f});
    Transform& panel = card.transform();
    image(world, "Heading", panel, "headingImage", {0.0f, 600.0f}, {800.0f, 180.0f});
    menu_parts::rimCaption(label(world, "HeadingText", panel, "SPECIAL OFFERS", {0.0f, 606.0f},
                                 {640.0f, 100.0f}, 60, kPaper));
    label(world, "Text", panel, "No ads and every character,\nfor a while.", {0.0f, 440.0f},
          {860.0f, 120.0f}, 44);
    struct Offer {
        const char* name;
        const char* caption;
        const char* badge;
        float y;
    };
    // The order must match the product list in the content, since both are read with the same
    // index. Cards are 220 high and 240 apart, which leaves a gap of 20. A null badge means the
    // card has none.
    const Offer kinds[] = {{"Weekly", "1 WEEK", nullptr, 240.0f},
                           {"Monthly", "1 MONTH", "20 off", 0.0f},
                           {"Yearly", "1 YEAR", "30 off", -240.0f}};
    const auto& sold = gameContent().shopProducts.specialOffers;
    for (std::size_t k = 0; k < std::size(kinds); ++k) {
        const Offer& offer = kinds[k];
        // The press handler keeps a Ref, not a plain reference, and tests it, so a press does
        // nothing once the handler is gone. The index is captured by value because the loop
        // variable moves on.
        const Ref<SpecialOffersHandler> handler = offers;
        Button& row = menu_parts::textButton(world, std::string(offer.name) + "Offer", panel,
                                             "OfferUnselectedBG", "", {0.0f, offer.y},
                                             {860.0f, 220.0f}, [handler, k] {
                                                 if (handler) {
                                                     handler->onClickOffer(static_cast<int>(k));
                                                 }
                                             });
        // Each pass appends exactly once to each of the three lists, which keeps position k in all
        // of them on the same offer.
        offers.Offers.emplace_back(row.gameObject().getComponent<Image>());
        Image& mark = image(world, "Toggle", row.transform(), "OfferToogleOff", {-350.0f, 0.0f},
                            {90.0f, 90.0f});
        // The lit mark is a child of the unlit one at the same size, so showing it covers the
        // unlit picture and hiding it uncovers that again.
        offers.toogleOn.emplace_back(
            image(world, "On", mark.transform(), "OfferToogleOn", {0.0f, 0.0f}, {90.0f, 90.0f})
                .gameObject());
        // The row's own centred label is left empty in favour of this one. It spans -270 to 190,
        // between the mark, which ends at -305, and the badge, which begins at 235.
        label(world, "Caption", row.transform(), offer.caption, {-40.0f, 0.0f}, {460.0f, 100.0f},
              56, kInk, TextAnchor::MiddleLeft);
        if (offer.badge != nullptr) {
            image(world, "Badge", row.transform(), offer.badge, {320.0f, 0.0f}, {170.0f, 170.0f});
        }
        // The bounds test keeps a content list with fewer than three products from being read past
        // its end. The const reference keeps the chosen string alive until the pass ends.
        const std::string& price = k < sold.size() ? sold[k].price : std::string();
        // All three buy buttons share this one place on the panel, so no more than one may be
        // shown at a time.
        Button& buy = menu_parts::textButton(
            world, std::string(offer.name) + "BuyButton", panel, "SpecialOfferIAPButton",
            "BUY " + price, {0.0f, -520.0f}, {480.0f, 136.0f},
            buyOnPress(world, k < sold.size() ? sold[k].id : std::string()), 52);
        offers.IAPButtonsForOffers.emplace_back(buy.gameObject());
    }
    button(world, "CloseButton", panel, "cross2", {440.0f, 700.0f}, {110.0f, 110.0f},
           call(menu, &MenuHandler::onClickCloseSpecialOffers));
    menu.specialOffersScreen = root;
    // Hidden last, when the handler's lists are full and the menu holds the screen it will show.
    root.setActive(false);
}

}  // namespace leap
