/*
 * Runs the shop and the powerups screen on top of the saved coins, gems, powerup counts and
 * upgrade levels. A purchase or upgrade first checks that it is possible and affordable, then
 * spends, stores the result, redraws the controls concerned and opens the success popup. Store
 * products take a separate path through the purchase store and touch none of these balances here.
 */
#include "menus/shop_menu.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/services.hpp"
#include "core/wallet.hpp"
#include "gameplay/checked_steps.hpp"
#include "gameplay/sound_manager.hpp"
#include "menus/menu_handler.hpp"
#include "menus/menu_screen_access.hpp"
#include "monetisation/buy_product.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace leap {
namespace {

/// True when a powerup at `level` can still be upgraded: `prices` holds the price of the
/// step from it. Levels start at 1; the list's length is the highest level.
bool hasUpgrade(const std::vector<int>& prices, int level) {
    // With five prices, level 4 can be upgraded at the price in entry 4, while level 5 cannot.
    // Entry 0 is not used as a price, because levels below 1 are refused. Callers rely on this
    // test before they index the list.
    return level >= 1 && static_cast<std::size_t>(level) < prices.size();
}

}  // namespace

void ShopMenu::onEnable() {
    // A popup left open when the player went to another screen is not shown again.
    setActive(purchaseCompletePopup, false);
    setActive(notEnoughCoinsPopup, false);
    setActive(storeNotReadyPopup, false);
    // The shop variants stop here, so their powerup controls need not be filled in.
    if (!isPowerupScreen) {
        return;
    }
    for (const PowerupKind kind : kPowerupKinds) {
        writeCount(kind);
        // Read once and passed to both writers, so price and slots show the same level.
        const int level = powerupUpgradeLevel(PrefStore::of(world()), kind);
        writeUpgradePrice(kind, level);
        writeLevelSlots(kind, level);
    }
}

void ShopMenu::onClickBuyProduct(std::string_view productId) {
    playButtonClick(world());
    // A false result is shown to the player as the store not being ready.
    if (!buyProduct(world().system<Services>().purchaseStore(), productId)) {
        setActive(storeNotReadyPopup, true);
    }
}

void ShopMenu::onClickBack() {
    playButtonClick(world());
    if (MenuHandler::Instance(world())) {
        MenuHandler::Instance(world())->switchMenu(MenuStates::MAINMENU);
    }
}

void ShopMenu::buy(PowerupKind kind) {
    playButtonClick(world());
    const int price = powerup(kind).price;
    // A balance equal to the price is enough: 100 coins buy a powerup that costs 100. The check
    // must stay ahead of spendCoins, since nothing after it can refuse the purchase.
    if (PrefStore::of(world()).getInt(keys::kCoins) < price) {
        showFailure(true);
        return;
    }
    spendCoins(world().system<Services>(), price);
    addPowerups(world().system<Services>(), kind, 1);
    // Has to follow addPowerups, because writeCount reads the owned number back from the saved
    // data.
    writeCount(kind);
    showSuccess("You bought a " + std::string(powerupInfo(kind).cloudName) + " powerup!");
}

void ShopMenu::upgrade(PowerupKind kind) {
    const PrefStore prefs = PrefStore::of(world());
    playButtonClick(world());
    const int level = powerupUpgradeLevel(prefs, kind);
    // Also guards the index below. At the highest level, or at a saved level below 1, the press
    // ends with a warning and no popup.
    if (!hasUpgrade(upgradesPrices, level)) {
        logWarning("shop: " + std::string(powerupInfo(kind).cloudName) + " is at level " +
                   std::to_string(level) + ", which has no upgrade; nothing is spent");
        return;
    }
    // The price is indexed by the level being left: going from level 2 to 3 costs entry 2.
    const int price = upgradesPrices[static_cast<std::size_t>(level)];
    if (prefs.getInt(keys::kGems) < price) {
        showFailure(false);
        return;
    }
    spendGems(world().system<Services>(), price);
    const int reached = level + 1;
    const PowerupKindInfo& info = powerupInfo(kind);
    // The new level is saved locally whether or not the player is signed in; the cloud copy
    // follows only for a signed-in player.
    PrefStore::of(world()).setInt(info.upgradeKey, reached);
    CloudManager& cloud = world().system<Services>().cloud();
    if (cloud.isSignedIn()) {
        cloud.UpdatePowerupUpgradeLevel(info.cloudName, reached);
    }
    writeUpgradePrice(kind, reached);
    writeLevelSlots(kind, reached);
    showSuccess("You upgraded " + std::string(info.cloudName) + " powerup!");
}

void ShopMenu::writeUpgradePrice(PowerupKind kind, int level) {
    const Ref<Text>& label = powerup(kind).upgradePrice;
    if (!label) {
        return;
    }
    // One answer drives text, icon and button, so an "Upgraded" label cannot sit on a button that
    // still accepts presses.
    const bool canUpgrade = hasUpgrade(upgradesPrices, level);
    label->setText(canUpgrade
                       ? "  " + std::to_string(upgradesPrices[static_cast<std::size_t>(level)])
                       : std::string("Upgraded"));
    if (Image* icon = label->getComponentInChildren<Image>(true)) {
        icon->gameObject().setActive(canUpgrade);
    }
    if (Button* button = label->getComponentInParent<Button>()) {
        button->setInteractable(canUpgrade);
    }
}

void ShopMenu::writeLevelSlots(PowerupKind kind, int level) {
    // Slot i stands for upgrade level i + 1; wide enough for a saved level of any value.
    const auto current = std::int64_t{level} - 1;
    // At level 3 current is 2: slots 0 to 2 look done, slots 3 and up do not, and only slot 2
    // shows its label. A level of 0 gives -1, so no slot is done or labelled. A level above the
    // number of slots marks them all done with no label.
    const std::vector<Ref<GameObject>>& slots = powerup(kind).upgradeSlots;
    for (std::size_t index = 0; index < slots.size(); ++index) {
        // An unset slot is skipped without shifting the others, since the index itself stands for
        // the level.
        if (!slots[index]) {
            continue;
        }
        const int slot = static_cast<int>(index);
        if (Image* look = slots[index]->getComponentInChildren<Image>(true)) {
            look->setSprite(slot <= current ? upgradeDoneSprite : upgradeNotDoneSprite);
        }
        if (Text* label = slots[index]->getComponentInChildren<Text>(true)) {
            label->gameObject().setActive(slot == current);
        }
    }
}

void ShopMenu::writeCount(PowerupKind kind) {
    setText(powerup(kind).countText, std::to_string(powerupCount(PrefStore::of(world()), kind)));
}

void ShopMenu::showFailure(bool coins) {
    // Success and failure popups replace each other. Text and buttons are set before the popup
    // opens, so it does not appear with the content of the previous failure.
    setActive(purchaseCompletePopup, false);
    setText(notEnoughCoinsText,
            coins ? "You don't have enough coins." : "You don't have enough gems.");
    setActive(notEnoughCoinsButton, coins);
    setActive(notEnoughGemsButton, !coins);
    setActive(notEnoughCoinsPopup, true);
}

void ShopMenu::showSuccess(std::string_view message) {
    setActive(notEnoughCoinsPopup, false);
    setText(purchaseCompleteText, message);
    setActive(purchaseCompletePopup, true);
}

}  // namespace leap
