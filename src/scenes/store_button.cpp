/*
 * Makes the press handler of a store button: the screen's own step, then the purchase, then the
 * error popup if buyProduct returns false.
 */
#include "scenes/store_button.hpp"

#include <utility>

#include "core/services.hpp"
#include "menus/menu_handler.hpp"
#include "monetisation/buy_product.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/world.hpp"

namespace leap {

std::function<void()> buyOnPress(World& world, std::string productId, std::function<void()> first) {
    // The world is held by reference and must outlive the handler; the id and the first step are
    // moved in and belong to it.
    return [&world, productId = std::move(productId), first = std::move(first)] {
        if (first) {
            first();
        }
        if (buyProduct(world.system<Services>().purchaseStore(), productId)) {
            return;
        }
        if (MenuHandler* menu = MenuHandler::Instance(world);
            menu != nullptr && menu->inappsErrorPopup) {
            menu->inappsErrorPopup->setActive(true);
        }
    };
}

}  // namespace leap
