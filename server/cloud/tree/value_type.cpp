/*
 * Checks JSON values against the value types of the cloud tree and words the refusals.
 * typeProblem() picks the rule by type and returns nothing when the value fits; otherwise its
 * message is built on typeName(), except that a text offered as a display name gets its wording
 * from displayNameProblem().
 */
#include "cloud/tree/value_type.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

#include "cloud/tree/closing_date.hpp"
#include "cloud/tree/display_name.hpp"

namespace leap::cloud {

namespace {

// The unsigned case comes first because is_number_integer() is true for unsigned numbers too, and
// a huge one read as int64 could turn negative. 3000000000 fails against 2147483647; 5.0 is a
// floating-point number to the library and fails both tests.
bool isInt32(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number >= std::numeric_limits<std::int32_t>::min() &&
               number <= std::numeric_limits<std::int32_t>::max();
    }
    return false;
}

// Looks at length and digits, not at the number's size. An empty text passes, since the loop finds
// nothing to refuse.
bool isTicks(const std::string& text) {
    if (text.size() > 20) {
        return false;
    }
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string_view typeName(ValueType type) {
    switch (type) {
        case ValueType::INTEGER:
            return "32-bit integer";
        case ValueType::BOOLEAN:
            return "boolean";
        case ValueType::DISPLAY_NAME:
            return "display name text";
        case ValueType::TICKS:
            return "text of up to 20 decimal digits";
        case ValueType::OFFER_TYPE:
            return R"(text "", "Weekly", "Monthly" or "Yearly")";
        case ValueType::DATE_TEXT:
            return "text \"MM/DD/YYYY HH:MM:SS\"";
        case ValueType::SWITCH:
            return "32-bit integer, text or boolean";
    }
    // Reached only by a value outside the enumerators; the switch has no default, so a compiler
    // can warn when a new type lacks its case.
    return "value";
}

std::optional<std::string> typeProblem(ValueType type, const nlohmann::json& value) {
    const std::string expected = "expected a " + std::string(typeName(type));
    switch (type) {
        case ValueType::INTEGER:
            if (isInt32(value)) {
                return std::nullopt;
            }
            // An integer that gets here is out of range, so it earns the longer message; 2.5 or a
            // text gets the plain one.
            if (value.is_number_integer()) {
                return expected + ": the number does not fit 32 bits";
            }
            return expected;
        case ValueType::BOOLEAN:
            return value.is_boolean() ? std::nullopt : std::optional(expected);
        case ValueType::DISPLAY_NAME:
            if (!value.is_string()) {
                return expected;
            }
            return displayNameProblem(value.get_ref<const std::string&>());
        case ValueType::TICKS:
            return value.is_string() && isTicks(value.get_ref<const std::string&>())
                       ? std::nullopt
                       : std::optional(expected);
        case ValueType::OFFER_TYPE: {
            if (!value.is_string()) {
                return expected;
            }
            const auto& text = value.get_ref<const std::string&>();
            return text.empty() || text == "Weekly" || text == "Monthly" || text == "Yearly"
                       ? std::nullopt
                       : std::optional(expected);
        }
        case ValueType::DATE_TEXT:
            return value.is_string() && isClosingDate(value.get_ref<const std::string&>())
                       ? std::nullopt
                       : std::optional(expected);
        case ValueType::SWITCH:
            // The limit of 64 counts bytes, so a text with multi-byte characters reaches it with
            // fewer characters.
            return value.is_boolean() || isInt32(value) ||
                           (value.is_string() && value.get_ref<const std::string&>().size() <= 64)
                       ? std::nullopt
                       : std::optional(expected);
    }
    return expected;
}

}  // namespace leap::cloud
