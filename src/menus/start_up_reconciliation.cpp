#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/characters.hpp"
#include "core/cloud_manager.hpp"
#include "core/invariant_date_time.hpp"
#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/services.hpp"
#include "menus/menu_handler.hpp"
#include "monetisation/offer_merge.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"

// The menus' start-up merge of the local saved data with the cloud copies the cloud manager
// fetched at the last sign-in: the higher number wins on both sides, a character owned on
// either side ends up owned on both, and the best distance follows the leaderboard event.
namespace leap {
namespace {

struct MergedNumber {
    std::string_view key;
    std::int32_t readDefault;
    std::int32_t cloudCopy;
    std::function<void(std::int32_t)> push;
};

/// A lower local value takes the cloud's; otherwise the local one goes to the cloud.
void keepHigher(World& world, const MergedNumber& number) {
    const std::int32_t local = PrefStore::of(world).getInt(number.key, number.readDefault);
    if (local < number.cloudCopy) {
        PrefStore::of(world).setInt(number.key, number.cloudCopy);
    } else {
        number.push(local);
    }
}

void resetScore(World& world, CloudManager& cloud) {
    PrefStore::of(world).setInt(keys::kMaxDistanceCovered, 0);
    cloud.UpdateScore(0);
    cloud.score = 0;
    PrefStore::of(world).setInt(keys::kIsScoreCleared, 1);
}

/// Ties the local best distance to the cloud's event: a first event resets it, a closed
/// one resets it once.
void followEvent(World& world, CloudManager& cloud, std::uint64_t now) {
    std::string stored = PrefStore::of(world).getString(keys::kEventClosingDate);
    if (stored.empty()) {
        // With no event in the cloud there is nothing for the best distance to belong to;
        // resetting it anyway would wipe it at every start until an event comes.
        if (!cloud.currentEventClosingDate.empty()) {
            stored = cloud.currentEventClosingDate;
            PrefStore::of(world).setString(keys::kEventClosingDate, stored);
            resetScore(world, cloud);
        }
    } else if (!parseInvariantDateTime(stored)) {
        logWarning("menu: the saved event closing date \"" + stored +
                   "\" is not a date; it counts as no saved event and takes the current "
                   "event's date, and the best distance stays");
        stored = cloud.currentEventClosingDate;
        PrefStore::of(world).setString(keys::kEventClosingDate, stored);
    }
    // -1 only says the event record was never fetched; it is no event to keep.
    if (PrefStore::of(world).getInt(keys::kEventId) == 0 && cloud.currentEventId != -1) {
        PrefStore::of(world).setInt(keys::kEventId, cloud.currentEventId);
    }
    const std::optional<std::uint64_t> parsed = parseInvariantDateTime(stored);
    const bool closed = parsed.has_value() && parsed.value_or(0) < now;
    const bool open = parsed.has_value() && parsed.value_or(0) > now;
    if (PrefStore::of(world).getInt(keys::kIsScoreCleared) == 0 && closed) {
        resetScore(world, cloud);
    }
    if (open) {
        PrefStore::of(world).setInt(keys::kIsScoreCleared, 0);
    }
}

void mergeCharacters(World& world, CloudManager& cloud) {
    if (!cloud.characters[0]) {
        cloud.UpdateCharacters(0, true);
    }
    for (int character = 1; character < kCharacterCount; ++character) {
        if (isCharacterOwned(PrefStore::of(world), character)) {
            cloud.UpdateCharacters(character, true);
        } else if (cloud.characters[static_cast<std::size_t>(character)]) {
            setCharacterOwned(PrefStore::of(world), character);
        } else {
            cloud.UpdateCharacters(character, false);
        }
    }
}

}  // namespace

void MenuHandler::SetAndUpdateUserData() {
    CloudManager& cloud = world().system<Services>().cloud();
    if (!cloud.isSignedIn()) {
        return;
    }
    keepHigher(world(),
               {keys::kCoins, 0, cloud.coins, [&cloud](std::int32_t v) { cloud.UpdateCoins(v); }});
    keepHigher(world(),
               {keys::kGems, 0, cloud.gems, [&cloud](std::int32_t v) { cloud.UpdateGems(v); }});
    followEvent(world(), cloud, world().system<Services>().clock().nowTicks());
    keepHigher(world(), {keys::kMaxDistanceCovered, 0, cloud.score,
                         [&cloud](std::int32_t v) { cloud.UpdateScore(v); }});
    // The counts, then the upgrade levels, each in the order of the cloud rows.
    for (std::size_t row = 0; row < kPowerupKindCount; ++row) {
        const PowerupKindInfo& kind = powerupAtCloudRow(row);
        keepHigher(world(), {kind.countKey, 0, cloud.powerups[row][kCloudPowerupCount],
                             [&cloud, &kind](std::int32_t v) {
                                 cloud.UpdatePowerupCount(kind.cloudName, v);
                             }});
    }
    for (std::size_t row = 0; row < kPowerupKindCount; ++row) {
        const PowerupKindInfo& kind = powerupAtCloudRow(row);
        keepHigher(world(), {kind.upgradeKey, keys::kPowerupUpgradeDefault,
                             cloud.powerups[row][kCloudPowerupUpgradeLevel],
                             [&cloud, &kind](std::int32_t v) {
                                 cloud.UpdatePowerupUpgradeLevel(kind.cloudName, v);
                             }});
    }
    mergeCharacters(world(), cloud);
    mergeSpecialOfferWithCloud(world(), cloud);
}

}  // namespace leap
