/*
 * Turns a finished rewarded ad into its reward by handing each purpose to the wallet, the running
 * scene or a menu screen. Menu rewards depend on a screen being visible at that moment, and each
 * such screen exists in two variants of which either may be up.
 */
#include "monetisation/rewarded_ad_grant.hpp"

#include <cstdint>

#include "core/pref_keys.hpp"
#include "core/saved_count.hpp"
#include "core/wallet.hpp"
#include "gameplay/scene_handler.hpp"
#include "menus/character_selection.hpp"
#include "menus/level_complete_handler.hpp"
#include "menus/menu_handler.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"

namespace leap {
namespace {

constexpr std::int32_t kFreeCoins = 500;

/// The first of the two variants that is on show.
template <class Screen>
Screen* shownVariant(const Ref<Screen>& plain, const Ref<Screen>& withNativeAd) {
    // The reference is tested before its object is asked. If both variants were active, the plain
    // one would win.
    for (const Ref<Screen>& variant : {plain, withNativeAd}) {
        if (variant && variant->gameObject().activeInHierarchy()) {
            return variant.get();
        }
    }
    return nullptr;
}

}  // namespace

void grantRewardedAd(RewardedAdType purpose) {
    // Counted before the switch, because its cases return early: an ad whose reward finds no
    // screen or run still counts.
    addToSavedCount(keys::kAdsWatchedToday, 1);
    // May be null; only the character and double-reward cases use it, and each checks it first, so
    // coins and revives work without a menu.
    MenuHandler* menu = MenuHandler::Instance.get();
    switch (purpose) {
        case RewardedAdType::FREECOINS:
            addCoins(kFreeCoins);
            refreshMenus();
            return;
        case RewardedAdType::REVIVE:
            // Checked before Instance is used, since the run may be gone by the time the ad ends.
            if (SceneHandler::exists()) {
                SceneHandler::Instance().revivePlayer();
            } else {
                logWarning("ads: no run to revive after the rewarded ad");
            }
            return;
        case RewardedAdType::FREECHARACTER:
            if (menu == nullptr) {
                return;
            }
            if (CharacterSelection* screen = shownVariant(
                    menu->characterSelectioncreen, menu->characterSelectioncreenWithNativeAd)) {
                screen->BuyPlayerAdWatched();
            }
            return;
        case RewardedAdType::DOUBLEREWARD:
            if (menu == nullptr) {
                return;
            }
            if (LevelCompleteHandler* screen = shownVariant(
                    menu->levelCompleteHandler, menu->levelCompleteHandlerWithNativeAd)) {
                screen->doubleRewardResponse();
            }
            return;
    }
}

}  // namespace leap
