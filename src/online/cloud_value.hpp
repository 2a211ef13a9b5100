#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How the cloud manager reads a fetched value: first as text, then parsed, so a number the
// cloud holds as text reads the same as a number.
namespace leap {

/// The value as text: a text as it is, a number in decimal, a boolean as "True" or
/// "False"; nothing for null (no value) and for a node.
std::optional<std::string> cloudValueText(const nlohmann::json& value);
/// The value of `key` under a fetched node, as text; nothing when it is not there.
std::optional<std::string> cloudChildText(const nlohmann::json& node, std::string_view key);
/// A decimal 32-bit integer, optionally signed; nothing when the text is anything else.
std::optional<std::int32_t> parseCloudInteger(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> parseCloudBoolean(std::string_view text);

}  // namespace leap
