/*
 * Shows whether one character is owned and sells it for coins or gems. onEnable derives Bought and
 * the lock marks from the saved flag. BuyPlayer checks the currency, then the balance, and only
 * then changes the saved flag, the cloud, the run's record, the wallet and the marks, so a refused
 * purchase alters no ownership.
 */
#include "menus/character_buying.hpp"

#include <cstddef>
#include <cstdlib>

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/services.hpp"
#include "core/wallet.hpp"
#include "gameplay/checked_steps.hpp"
#include "gameplay/scene_handler.hpp"
#include "menus/character_selection.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/text.hpp"

namespace leap {

void CharacterBuying::onEnable() {
    const PrefStore prefs = PrefStore::of(world());
    // Only the exact "false" text locks; any other saved value counts as owned.
    const bool locked =
        prefs.getString(CharacterNumber, keys::kCharacterFlagDefault) == keys::kFalse;
    Bought = !locked;
    // A special offer hides the marks but leaves Bought false, so the character is still not owned
    // once the offer flag is 0 again.
    const bool showLock = locked && prefs.getInt(keys::kSpecialOffer) == 0;
    setActive(Child, showLock);
    setActive(Child2, showLock);
}

void CharacterBuying::BuyPlayer() {
    const PrefStore prefs = PrefStore::of(world());
    Services& services = world().system<Services>();
    const bool gems = RequiredAssetType == "G";
    if (!gems && RequiredAssetType != "C") {
        logWarning("menu: characters: character " + CharacterNumber + " has no currency \"" +
                   RequiredAssetType + "\"; it cannot be bought");
        return;
    }
    const int price = RequiredAssetAmount;
    // With a price of 500, a balance of 499 is refused and 500 passes.
    if (prefs.getInt(gems ? keys::kGems : keys::kCoins) < price) {
        setText(cantBuyText, gems ? "You Don't have enough gems" : "You Don't have enough coins");
        // Both shop buttons are set each time, so the one shown by an earlier refusal in the other
        // currency disappears.
        setActive(shopGems, gems);
        setActive(ShopCoins, !gems);
        setActive(cantBuyPopup, true);
        return;
    }
    prefs.setString(CharacterNumber, keys::kTrue);
    // The text must be a decimal number, since it also serves as the index into the records below.
    const int number = std::atoi(CharacterNumber.c_str());
    CloudManager& cloud = services.cloud();
    if (cloud.isSignedIn()) {
        cloud.UpdateCharacters(number, true);
    }
    if (SceneHandler::exists(world()) && SceneHandler::Instance(world()).playersInfo) {
        auto& records = SceneHandler::Instance(world()).playersInfo->playersInfo;
        if (number >= 0 && static_cast<std::size_t>(number) < records.size()) {
            records[static_cast<std::size_t>(number)].isBought = true;
        }
    }
    Bought = true;
    gems ? spendGems(services, price) : spendCoins(services, price);
    setActive(Child, false);
    setActive(Child2, false);
    if (auto* screen = getComponentInParent<CharacterSelection>()) {
        screen->showUnlocked();
    }
}

}  // namespace leap
