/*
 * Applies what a purchase grants: it writes saved preferences or balances, mirrors some of them to
 * the cloud when signed in, and updates the shop and menus. Grants come in by two ways:
 * checkAlreadyPurcahsedProducts replays the permanent products from the ownership flags, and grant
 * dispatches a single product by its kind. Permanent grants set fixed values and can be repeated
 * freely, while coins and gems add to a balance, so their caller must make sure each purchase is
 * granted once. Button swaps and the closing of the offers screen are partly delayed through
 * invoke.
 */
#include "monetisation/inapps_manager.hpp"

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/services.hpp"
#include "core/tick_text.hpp"
#include "core/wallet.hpp"
#include "monetisation/ad_screens.hpp"
#include "monetisation/offer_merge.hpp"
#include "monetisation/product_grant.hpp"
#include "platform/anim/animator.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"

namespace leap {
namespace {

// Saved under kSpecialOffer and used again to look up the offer's length, so renumbering these
// would change the meaning of existing saves.
constexpr std::int32_t kWeekly = 1;
constexpr std::int32_t kMonthly = 2;
constexpr std::int32_t kYearly = 3;

/// Hides every buy face and shows every purchased face.
void swapFaces(const std::vector<Ref<GameObject>>& buy,
               const std::vector<Ref<GameObject>>& purchased) {
    // Each list is walked on its own and unset references are skipped, so the lists may differ in
    // length. Repeating the swap changes nothing, which lets callers run it both at once and
    // delayed.
    for (const Ref<GameObject>& face : buy) {
        if (face) {
            face->setActive(false);
        }
    }
    for (const Ref<GameObject>& face : purchased) {
        if (face) {
            face->setActive(true);
        }
    }
}

/// The remove-ads button of a main menu can no longer be pressed and stops its animation.
void retireRemoveAdsButton(const Ref<GameObject>& button) {
    if (!button) {
        return;
    }
    if (auto* press = button->getComponent<Button>()) {
        press->setInteractable(false);
    }
    // The button is looked up on the object itself, but the animator may sit on one of its
    // children.
    if (auto* animation = button->getComponentInChildren<Animator>(true)) {
        animation->stop();
        // A stopped animator would start again each time its menu is shown.
        animation->setEnabled(false);
    }
}

}  // namespace

InappsManager* InappsManager::Instance(World& world) {
    return world.system<Services>().instances().find<InappsManager>();
}

void InappsManager::awake() {
    if (!world().system<Services>().instances().claim(*this)) {
        // The cast passes the component rather than its object, so a duplicate manager removes
        // only itself and leaves the object it sits on in place.
        world().destroy(static_cast<Component&>(*this));
    }
}

void InappsManager::start() {
    checkAlreadyPurcahsedProducts();
}

void InappsManager::checkAlreadyPurcahsedProducts() {
    const auto& owned = world().system<Services>().purchases().nonConsumableItemsUnlocked;
    for (std::size_t index = 0; index < owned.size(); ++index) {
        if (owned[index]) {
            CheckProductPurchased(static_cast<int>(index));
        }
    }
    // Flags of {true, true, false} mean both parts of the super offer were bought separately, so
    // it is shown as purchased although its own flag stays false.
    if (owned[0] && owned[1] && !owned[2]) {
        DisableSuperOfferBuyButton();
    }
}

// Swaps the faces immediately, on top of the delayed swap that the grant schedules, so products
// owned from an earlier session don't show a buy button for the first second.
void InappsManager::CheckProductPurchased(int id) {
    switch (id) {
        case 0:
            RemoveAdsPurchased();
            DisableRemoveAdBuyButton();
            return;
        case 1:
            BuyAllPlayersOfferPurchased();
            DisableBuyAllPlayersBuyButton();
            return;
        case 2:
            SuperOfferPurchased();
            DisableSuperOfferBuyButton();
            return;
        default:
            return;
    }
}

// Unlike CheckProductPurchased, this leaves the face swap to the delayed call inside each
// permanent grant. The switch has no default, so a new kind needs its own case here or it grants
// nothing.
void InappsManager::grant(const ProductGrant& product) {
    switch (product.kind) {
        case ProductGrantKind::Coins:
            CoinsPurchased(product.amount);
            return;
        case ProductGrantKind::Gems:
            GemsPurchased(product.amount);
            return;
        case ProductGrantKind::RemoveAds:
            RemoveAdsPurchased();
            return;
        case ProductGrantKind::AllPlayers:
            BuyAllPlayersOfferPurchased();
            return;
        case ProductGrantKind::SuperOffer:
            SuperOfferPurchased();
            return;
        case ProductGrantKind::WeeklyOffer:
            WeeklySpecialOfferPurchased();
            return;
        case ProductGrantKind::MonthlyOffer:
            MonthlySpecialOfferPurchased();
            return;
        case ProductGrantKind::YearlyOffer:
            YearlySpecialOfferPurchased();
            return;
    }
}

// Adds to the balance, so two calls with 500 give 1000. The menus are refreshed after the addition
// so that they show the new total.
void InappsManager::CoinsPurchased(std::int32_t coins) {
    addCoins(world().system<Services>(), coins);
    refreshMenus(world().system<Services>());
}

void InappsManager::GemsPurchased(std::int32_t gems) {
    addGems(world().system<Services>(), gems);
    refreshMenus(world().system<Services>());
}

void InappsManager::RemoveAdsPurchased() {
    const PrefStore prefs = PrefStore::of(world());
    prefs.setInt(keys::kAdsRemoved, 1);
    world().system<Services>().ads().destroyAllBanners();
    retireRemoveAdsButton(removeAdsButtonOnMainMenu);
    retireRemoveAdsButton(removeAdsButtonOnMainMenuWithNativeAd);
    invoke(&InappsManager::DisableRemoveAdBuyButton, kFaceSwapDelaySeconds,
           "DisableRemoveAdBuyButton");
    // This check and its counterpart in BuyAllPlayersOfferPurchased cover both buying orders: each
    // grant saves its own preference first, then looks for the other's. Whichever comes second
    // finds both set and marks the super offer as purchased.
    if (prefs.getInt(keys::kBuyAllPlayers) == 1) {
        DisableSuperOfferBuyButton();
    }
}

void InappsManager::BuyAllPlayersOfferPurchased() {
    const PrefStore prefs = PrefStore::of(world());
    prefs.setInt(keys::kBuyAllPlayers, 1);
    // Both ends are included. The local flags are written whether or not the player is signed in,
    // and the cloud gets the same range of characters only when signed in.
    for (int character = keys::kFirstFlaggedCharacter; character <= keys::kLastCharacter;
         ++character) {
        prefs.setString(keys::characterFlag(character), keys::kTrue);
    }
    CloudManager& cloud = world().system<Services>().cloud();
    if (cloud.isSignedIn()) {
        for (int character = keys::kFirstFlaggedCharacter; character <= keys::kLastCharacter;
             ++character) {
            cloud.UpdateCharacters(character, true);
        }
    }
    invoke(&InappsManager::DisableBuyAllPlayersBuyButton, kFaceSwapDelaySeconds,
           "DisableBuyAllPlayersBuyButton");
    if (prefs.getInt(keys::kAdsRemoved) == 1) {
        DisableSuperOfferBuyButton();
    }
}

// Made of the two smaller grants. RemoveAdsPurchased runs first and saves kAdsRemoved = 1, so the
// check at the end of BuyAllPlayersOfferPurchased already swaps the super offer's faces; the
// delayed call repeats that harmlessly.
void InappsManager::SuperOfferPurchased() {
    RemoveAdsPurchased();
    BuyAllPlayersOfferPurchased();
    invoke(&InappsManager::DisableSuperOfferBuyButton, kFaceSwapDelaySeconds,
           "DisableSuperOfferBuyButton");
}

void InappsManager::WeeklySpecialOfferPurchased() {
    specialOfferPurchased(kWeekly);
}

void InappsManager::MonthlySpecialOfferPurchased() {
    specialOfferPurchased(kMonthly);
}

void InappsManager::YearlySpecialOfferPurchased() {
    specialOfferPurchased(kYearly);
}

// There is one saved slot for all special offers, so a new one replaces the type and start time of
// the last. A monthly offer, for example, saves 2 and the current time. Calling this again
// restarts the period, so it isn't repeatable like the permanent grants.
void InappsManager::specialOfferPurchased(std::int32_t offer) {
    const PrefStore prefs = PrefStore::of(world());
    Services& services = world().system<Services>();
    prefs.setInt(keys::kSpecialOffer, offer);
    // Taken once and used for both the preference and the cloud, so the two hold the same start
    // time.
    const std::string startTime = tickTextNow(services);
    prefs.setString(keys::kSpecialOfferStartTime, startTime);
    CloudManager& cloud = services.cloud();
    if (cloud.isSignedIn()) {
        cloud.UpdateSpecialOfferStartTime(startTime);
        cloud.UpdateSpecialOfferType(specialOfferTypeText(offer));
    }
    services.ads().destroyAllBanners();
    invoke(&InappsManager::DisableSpecialOffersScreen, kOffersCloseDelaySeconds,
           "DisableSpecialOffersScreen");
}

void InappsManager::DisableRemoveAdBuyButton() {
    swapFaces(removeAdsBuyButton, removeAdsPurchasedButton);
}

void InappsManager::DisableBuyAllPlayersBuyButton() {
    swapFaces(buyAllPlayersBuyButton, buyAllPlayersPurchasedButton);
}

void InappsManager::DisableSuperOfferBuyButton() {
    swapFaces(superOfferBuyButton, superOfferPurchasedButton);
}

void InappsManager::DisableSpecialOffersScreen() {
    // The screen is looked up when the delayed call runs, not when the offer is granted, because
    // the menus may be gone by then; in that case it only logs.
    if (AdScreens* screens = world().system<Services>().screens<AdScreens>()) {
        screens->onClickCloseSpecialOffers();
    } else {
        logDebug("purchases: no menus to close the special offers of");
    }
}

}  // namespace leap
