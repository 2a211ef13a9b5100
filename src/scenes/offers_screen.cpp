#include "scenes/offers_screen.hpp"

#include "menus/menu_handler.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "scenes/menu_parts.hpp"
#include "scenes/ui_parts.hpp"

namespace leap {

using namespace ui_parts;

void buildSpecialOffersScreen(World& world, Transform& canvas, MenuHandler& menu) {
    GameObject& root = menu_parts::popupScreen(world, canvas, "SpecialOffersScreen");
    Image& card = menu_parts::panel(world, "Panel", root.transform(), "specialOffersPopup",
                                    {0.0f, 0.0f}, {1000.0f, 1500.0f});
    Transform& panel = card.transform();
    image(world, "Heading", panel, "headingImage", {0.0f, 600.0f}, {800.0f, 180.0f});
    label(world, "HeadingText", panel, "SPECIAL OFFERS", {0.0f, 606.0f}, {640.0f, 100.0f}, 60,
          kPaper);
    label(world, "Text", panel, "No ads and every character, for a while.", {0.0f, 440.0f},
          {860.0f, 120.0f}, 44);
    struct Offer {
        const char* name;
        const char* caption;
        const char* badge;
        float y;
    };
    const Offer offers[] = {{"WeeklyOffer", "1 WEEK", nullptr, 240.0f},
                            {"MonthlyOffer", "1 MONTH", "20 off", 0.0f},
                            {"YearlyOffer", "1 YEAR", "30 off", -240.0f}};
    for (const Offer& offer : offers) {
        Image& row =
            menu_parts::panel(world, offer.name, panel,
                              offer.badge == nullptr ? "OfferSelectedBG" : "OfferUnselectedBG",
                              {0.0f, offer.y}, {860.0f, 220.0f});
        label(world, "Caption", row.transform(), offer.caption, {-120.0f, 0.0f}, {500.0f, 100.0f},
              56, kInk, TextAnchor::MiddleLeft);
        if (offer.badge != nullptr) {
            image(world, "Badge", row.transform(), offer.badge, {320.0f, 0.0f}, {170.0f, 170.0f});
        }
    }
    // The offers are sold by the store of a later version; the button shows them but
    // cannot be pressed yet.
    Button& buy = menu_parts::textButton(
        world, "BuyButton", panel, "SpecialOfferIAPButton", "BUY", {0.0f, -520.0f},
        {420.0f, 136.0f}, [] {}, 56);
    buy.setInteractable(false);
    button(world, "CloseButton", panel, "cross2", {440.0f, 700.0f}, {110.0f, 110.0f},
           call(menu, &MenuHandler::onClickCloseSpecialOffers));
    menu.specialOffersScreen = root;
    root.setActive(false);
}

}  // namespace leap
