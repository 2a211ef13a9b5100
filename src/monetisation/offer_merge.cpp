/*
 * Settles two saved values, the offer number and its start text, between the local preferences and
 * the cloud manager's copies. A local value that is set wins and is pushed; the cloud copy only
 * fills a gap. Both conversions use one table, so each undoes the other.
 */
#include "monetisation/offer_merge.hpp"

#include <array>
#include <string>

#include "core/cloud_manager.hpp"
#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "platform/engine/world.hpp"

namespace leap {

namespace {

// The order is the encoding: a text's position plus 1 is the saved number.
constexpr std::array<std::string_view, 3> kTypeTexts = {"Weekly", "Monthly", "Yearly"};

}  // namespace

std::string_view specialOfferTypeText(std::int32_t offer) {
    // Offers count from 1 and the table from 0, so 2 reads entry 1, "Monthly".
    return offer >= 1 && offer <= 3 ? kTypeTexts[static_cast<std::size_t>(offer - 1)]
                                    : std::string_view();
}

std::int32_t specialOfferFromTypeText(std::string_view type) {
    for (std::size_t index = 0; index < kTypeTexts.size(); ++index) {
        if (kTypeTexts[index] == type) {
            return static_cast<std::int32_t>(index) + 1;
        }
    }
    return 0;
}

void mergeSpecialOfferWithCloud(World& world, CloudManager& cloud) {
    if (const std::int32_t offer = PrefStore::of(world).getInt(keys::kSpecialOffer); offer != 0) {
        cloud.UpdateSpecialOfferType(specialOfferTypeText(offer));
    } else if (const std::int32_t fromCloud = specialOfferFromTypeText(cloud.specialOfferType);
               fromCloud != 0) {
        PrefStore::of(world).setInt(keys::kSpecialOffer, fromCloud);
    }
    // Decided apart from the type, so one may be pushed while the other is taken from the cloud.
    if (const std::string start = PrefStore::of(world).getString(keys::kSpecialOfferStartTime);
        !start.empty()) {
        cloud.UpdateSpecialOfferStartTime(start);
    } else if (!cloud.specialOfferStartTime.empty()) {
        PrefStore::of(world).setString(keys::kSpecialOfferStartTime, cloud.specialOfferStartTime);
    }
}

}  // namespace leap
