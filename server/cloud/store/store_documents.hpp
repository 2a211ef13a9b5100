#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cloud/store/store_records.hpp"
#include "cloud/tree/profile_fields.hpp"

namespace leap::cloud {

/// The values of one profile row as the backends read them, in kProfileFields order; null
/// where nothing is stored.
using ProfileValues = std::array<nlohmann::json, kProfileFields.size()>;

/// The document a read of users/<uid> answers: the display name, the profile's stored
/// values and its scores (board store ids with values), each at its path.
nlohmann::json profileDocument(const std::string& displayName, const ProfileValues& values,
                               const std::vector<std::pair<std::int64_t, std::int32_t>>& scores);

/// Every switch of kSwitchKeys in its order, each with nothing stored yet.
std::vector<SwitchValue> unsetSwitches();

/// A switch value as its columns keep it: its kind ("integer", "text", "boolean") and an
/// integer (also for booleans, 0 or 1) or a text.
struct StoredScalar {
    std::string kind;
    std::optional<std::int64_t> integer;
    std::optional<std::string> text;
};

StoredScalar toStoredScalar(const nlohmann::json& value);
nlohmann::json fromStoredScalar(const StoredScalar& stored);

/// The integer a column holds for a profile value (booleans 0 or 1); nothing for texts.
std::optional<std::int64_t> integerColumn(const nlohmann::json& value);
/// The profile value of kProfileFields[field] from its column's integer or text.
nlohmann::json profileValue(std::size_t field, std::optional<std::int64_t> integer,
                            std::optional<std::string> text);

}  // namespace leap::cloud
