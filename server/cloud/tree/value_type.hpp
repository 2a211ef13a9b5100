#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace leap::cloud {

/// The type of one value of the cloud tree. Every stored value has one; a write whose JSON
/// does not fit it is refused.
enum class ValueType {
    INTEGER,       ///< a JSON integer that fits 32 bits, signed
    BOOLEAN,       ///< true or false
    DISPLAY_NAME,  ///< text: a player's name, as displayNameProblem() accepts it
    TICKS,         ///< text: "" or up to 20 decimal digits (a moment in 100-ns ticks)
    OFFER_TYPE,    ///< text: "", "Weekly", "Monthly" or "Yearly"
    DATE_TEXT,     ///< text: "MM/DD/YYYY HH:MM:SS"
    SWITCH,        ///< whatever the operator stored: a 32-bit integer, a text or a boolean
};

/// The type as a reader of an error message knows it ("32-bit integer", "boolean", ...).
std::string_view typeName(ValueType type);

/// Why `value` does not fit `type`, or nothing when it does.
std::optional<std::string> typeProblem(ValueType type, const nlohmann::json& value);

}  // namespace leap::cloud
