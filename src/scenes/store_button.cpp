/*
 * Makes the click handler of a buy button: it runs the screen's own handler if there is one, then
 * starts the purchase, and opens the menus' error popup when buyProduct returns false.
 */
#include "scenes/store_button.hpp"

#include <utility>

#include "menus/menu_handler.hpp"
#include "monetisation/buy_product.hpp"
#include "platform/engine/game_object.hpp"

namespace leap {

std::function<void()> buyOnPress(std::string productId, std::function<void()> first) {
    return [productId = std::move(productId), first = std::move(first)] {
        if (first) {
            first();
        }
        // The menu handler is looked up at the press, so a button may be built before it exists.
        if (!buyProduct(productId) && MenuHandler::Instance &&
            MenuHandler::Instance->inappsErrorPopup) {
            MenuHandler::Instance->inappsErrorPopup->setActive(true);
        }
    };
}

}  // namespace leap
