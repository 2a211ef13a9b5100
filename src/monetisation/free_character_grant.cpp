/*
 * Adds one to the saved count of watched ads, then credits the ad to the first of two character
 * screens that is active in the hierarchy.
 */
#include "monetisation/free_character_grant.hpp"

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "menus/character_selection.hpp"
#include "menus/menu_handler.hpp"
#include "platform/engine/game_object.hpp"

namespace leap {

void grantFreeCharacterAd() {
    PrefStore::setInt(keys::kAdsWatchedToday, PrefStore::getInt(keys::kAdsWatchedToday) + 1);
    if (!MenuHandler::Instance) {
        return;
    }
    for (const Ref<CharacterSelection>& screen :
         {MenuHandler::Instance->characterSelectioncreen,
          MenuHandler::Instance->characterSelectioncreenWithNativeAd}) {
        if (screen && screen->gameObject().activeInHierarchy()) {
            screen->BuyPlayerAdWatched();
            // Stopping here credits one ad to a single screen, even if both are active.
            return;
        }
    }
}

}  // namespace leap
