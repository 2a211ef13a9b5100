#pragma once

#include <array>
#include <string_view>

#include "cloud/tree/value_type.hpp"

namespace leap::cloud {

/// One value of a player's profile that has a column of its own in the profiles table.
/// The display name ("username") and the scores are kept elsewhere.
struct ProfileField {
    std::string_view path;    ///< below users/<uid>, e.g. "powerups/shield/count"
    std::string_view column;  ///< column of the profiles table
    ValueType type;
};

inline constexpr std::array<ProfileField, 19> kProfileFields{{
    {"coins", "coins", ValueType::INTEGER},
    {"gems", "gems", ValueType::INTEGER},
    {"powerups/shield/count", "shield_count", ValueType::INTEGER},
    {"powerups/shield/upgradeLevel", "shield_upgrade_level", ValueType::INTEGER},
    {"powerups/precision/count", "precision_count", ValueType::INTEGER},
    {"powerups/precision/upgradeLevel", "precision_upgrade_level", ValueType::INTEGER},
    {"powerups/invincibility/count", "invincibility_count", ValueType::INTEGER},
    {"powerups/invincibility/upgradeLevel", "invincibility_upgrade_level", ValueType::INTEGER},
    {"characters/0", "character_0", ValueType::BOOLEAN},
    {"characters/1", "character_1", ValueType::BOOLEAN},
    {"characters/2", "character_2", ValueType::BOOLEAN},
    {"characters/3", "character_3", ValueType::BOOLEAN},
    {"characters/4", "character_4", ValueType::BOOLEAN},
    {"characters/5", "character_5", ValueType::BOOLEAN},
    {"characters/6", "character_6", ValueType::BOOLEAN},
    {"characters/7", "character_7", ValueType::BOOLEAN},
    {"characters/8", "character_8", ValueType::BOOLEAN},
    {"specialOffer/startTime", "special_offer_start_time", ValueType::TICKS},
    {"specialOffer/type", "special_offer_type", ValueType::OFFER_TYPE},
}};

}  // namespace leap::cloud
