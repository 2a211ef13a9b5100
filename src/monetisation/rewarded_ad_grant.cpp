/*
 * Pays out a finished rewarded ad: it raises the daily count, then branches on the purpose to the
 * wallet, the running scene or the ad screens. Each branch returns by itself, and one whose target
 * is absent gives no reward, though the ad is still counted.
 */
#include "monetisation/rewarded_ad_grant.hpp"

#include <cstdint>

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/saved_count.hpp"
#include "core/services.hpp"
#include "core/wallet.hpp"
#include "gameplay/scene_handler.hpp"
#include "monetisation/ad_screens.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"

namespace leap {
namespace {

constexpr std::int32_t kFreeCoins = 500;

}  // namespace

void grantRewardedAd(World& world, RewardedAdType purpose) {
    addToSavedCount(PrefStore::of(world), keys::kAdsWatchedToday, 1);
    // May be null; the two cases that use it check first.
    AdScreens* screens = world.system<Services>().screens<AdScreens>();
    switch (purpose) {
        case RewardedAdType::FREECOINS:
            addCoins(world.system<Services>(), kFreeCoins);
            // Follows the payment, so that menus refreshed here can read the new balance.
            refreshMenus(world.system<Services>());
            return;
        case RewardedAdType::REVIVE:
            if (SceneHandler::exists(world)) {
                SceneHandler::Instance(world).revivePlayer();
            } else {
                logWarning("ads: no run to revive after the rewarded ad");
            }
            return;
        case RewardedAdType::FREECHARACTER:
            if (screens != nullptr) {
                screens->rewardFreeCharacter();
            }
            return;
        case RewardedAdType::DOUBLEREWARD:
            if (screens != nullptr) {
                screens->rewardDoubleReward();
            }
            return;
    }
}

}  // namespace leap
