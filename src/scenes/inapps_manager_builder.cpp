/*
 * Creates the purchase manager and fills its button fields by looking objects up by path in
 * screens that are already built. The shops and main menus must therefore exist in the menu
 * handler before this runs. A failed lookup is logged and leaves an empty reference, and building
 * goes on.
 */
#include "scenes/inapps_manager_builder.hpp"

#include <string>
#include <vector>

#include "menus/main_menu.hpp"
#include "menus/menu_handler.hpp"
#include "menus/menu_screen_access.hpp"
#include "menus/shop_menu.hpp"
#include "monetisation/inapps_manager.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/world.hpp"

namespace leap {

namespace {

/// The object at `path` under `root`, with a warning when the layout has none there.
Ref<GameObject> under(const Ref<GameObject>& root, const std::string& path) {
    // A missing root and a missing path end the same way, so an unbuilt screen variant gives a
    // warning, not a crash.
    Transform* found = root ? root->transform().find(path) : nullptr;
    if (found == nullptr) {
        logWarning("scenes: no " + path + " in the screen for the purchase faces");
        return {};
    }
    return found->gameObject();
}

}  // namespace

void buildInappsManager(World& world, MenuHandler& menu) {
    auto& manager = world.createObject("InappsManager").addComponent<InappsManager>();
    // Ties a card's name to the two manager lists it feeds, held as pointers to members so that
    // one loop can serve all the cards.
    struct Faces {
        const char* card;
        std::vector<Ref<GameObject>> InappsManager::*buy;
        std::vector<Ref<GameObject>> InappsManager::*purchased;
    };
    const Faces faces[] = {
        {"RemoveAds", &InappsManager::removeAdsBuyButton, &InappsManager::removeAdsPurchasedButton},
        {"AllPlayers", &InappsManager::buyAllPlayersBuyButton,
         &InappsManager::buyAllPlayersPurchasedButton},
        {"SuperOffer", &InappsManager::superOfferBuyButton,
         &InappsManager::superOfferPurchasedButton},
    };
    // The plain shop comes first, so index 0 in each list belongs to it and index 1 to the
    // native-ad variant. Empty results are pushed too, which keeps these positions fixed.
    for (const Ref<GameObject>& shop :
         {objectOf(menu.shopMenu), objectOf(menu.shopMenuWithNativeAd)}) {
        for (const Faces& face : faces) {
            const std::string card = std::string("Panel/Permanent/") + face.card;
            (manager.*face.buy).push_back(under(shop, card + "/BuyButton"));
            (manager.*face.purchased).push_back(under(shop, card + "/PurchasedButton"));
        }
    }
    manager.removeAdsButtonOnMainMenu = under(objectOf(menu.mainMenu), "RemoveAdsButton");
    manager.removeAdsButtonOnMainMenuWithNativeAd =
        under(objectOf(menu.mainMenuWithNativeAd), "RemoveAdsButton");
}

}  // namespace leap
