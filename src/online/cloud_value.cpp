/*
 * Reads cloud values in two steps, first from JSON to text and then from text to a number or
 * boolean. Each step returns nothing instead of a default when the input does not fit.
 */
#include "online/cloud_value.hpp"

#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>

namespace leap {

std::optional<std::string> cloudValueText(const nlohmann::json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? "True" : "False";
    }
    if (value.is_number()) {
        // A floating-point 5.0 becomes "5.0", which parseCloudInteger rejects; an integer 5
        // becomes "5" and passes.
        return value.dump();
    }
    return std::nullopt;
}

std::optional<std::string> cloudChildText(const nlohmann::json& node, std::string_view key) {
    if (!node.is_object()) {
        return std::nullopt;
    }
    const auto child = node.find(key);
    return child != node.end() ? cloudValueText(*child) : std::nullopt;
}

std::optional<std::int32_t> parseCloudInteger(std::string_view text) {
    // std::from_chars accepts a leading minus but not a plus, so "+12" is cut to "12" first.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "12a" stops early, and 2147483648 is out of range.
    if (text.empty() || problem != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> parseCloudBoolean(std::string_view text) {
    const auto equalsIgnoringCase = [text](std::string_view word) {
        if (text.size() != word.size()) {
            return false;
        }
        for (std::size_t i = 0; i < word.size(); ++i) {
            // The cast matters because std::tolower is undefined for negative char values. Only
            // the text is lowered, so the word must be given in lower case.
            if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) {
                return false;
            }
        }
        return true;
    };
    if (equalsIgnoringCase("true")) {
        return true;
    }
    if (equalsIgnoringCase("false")) {
        return false;
    }
    return std::nullopt;
}

}  // namespace leap
