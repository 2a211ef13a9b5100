#pragma once

#include <cstdint>
#include <string_view>

namespace leap {

class CloudManager;
class World;

/// The cloud's text of the offer stored as "SpecialOffer": "Weekly" for 1, "Monthly" for 2,
/// "Yearly" for 3, empty for any other value.
std::string_view specialOfferTypeText(std::int32_t offer);
/// The stored number of a cloud offer text; 0 for anything but the three texts.
std::int32_t specialOfferFromTypeText(std::string_view type);

/// The special-offer step of the menus' start-up merge of `world`'s saved data, while signed
/// in: a local offer and start moment are pushed to the cloud; missing ones are taken from
/// the cloud copies.
void mergeSpecialOfferWithCloud(World& world, CloudManager& cloud);

}  // namespace leap
