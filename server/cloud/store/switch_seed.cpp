/*
 * Builds one multi-row insert with a zero for each switch, leaving rows that already exist
 * untouched.
 */
#include "cloud/store/switch_seed.hpp"

#include <string_view>

#include "cloud/tree/switch_keys.hpp"

namespace leap::cloud {

namespace {

// Doubles each apostrophe so the text stays one SQL literal: it's becomes 'it''s'.
std::string quoted(std::string_view text) {
    std::string literal = "'";
    for (const char c : text) {
        literal += c;
        if (c == '\'') {
            literal += '\'';
        }
    }
    return literal + "'";
}

}  // namespace

std::string switchSeedSql() {
    std::string text = "INSERT INTO ad_switches (node, key, kind, int_value) VALUES ";
    // Empty for the first row only, so no comma leads the list.
    const char* separator = "";
    for (const SwitchKey& key : kSwitchKeys) {
        text += separator;
        text += "(" + quoted(key.node) + ", " + quoted(key.key) + ", 'integer', 0)";
        separator = ", ";
    }
    return text + " ON CONFLICT (node, key) DO NOTHING";
}

}  // namespace leap::cloud
