/*
 * Converts between the store's columns and the JSON values of the tree. profileDocument()
 * assembles a whole profile from values already converted, as profileValue() yields them, while
 * integerColumn() goes the other way for numbers and booleans. Switches have no fixed type per
 * key, so toStoredScalar() saves the kind beside the value and fromStoredScalar() needs it to tell
 * true from 1.
 */
#include "cloud/store/store_documents.hpp"

#include "cloud/tree/board.hpp"
#include "cloud/tree/switch_keys.hpp"
#include "cloud/tree/tree_document.hpp"

namespace leap::cloud {

nlohmann::json profileDocument(const std::string& displayName, const ProfileValues& values,
                               const std::vector<std::pair<std::int64_t, std::int32_t>>& scores) {
    nlohmann::json document = nlohmann::json::object();
    document["username"] = displayName;
    for (std::size_t i = 0; i < kProfileFields.size(); ++i) {
        placeValue(document, kProfileFields[i].path, values[i]);
    }
    for (const auto& [board, value] : scores) {
        // Undoes Board::storeId(): -1 becomes the board at "score", 7 the one at
        // "EventScoreData/7/score".
        const Board named = board < 0 ? Board{} : Board{static_cast<std::int32_t>(board)};
        placeValue(document, named.path(), value);
    }
    return document;
}

std::vector<SwitchValue> unsetSwitches() {
    std::vector<SwitchValue> switches;
    switches.reserve(kSwitchKeys.size());
    for (const SwitchKey& key : kSwitchKeys) {
        switches.push_back({std::string(key.node), std::string(key.key), nullptr});
    }
    return switches;
}

// Expects a boolean, a string or an integer. Null is not a stored kind: it would reach the last
// line, where get() throws.
StoredScalar toStoredScalar(const nlohmann::json& value) {
    if (value.is_boolean()) {
        return {"boolean", value.get<bool>() ? 1 : 0, std::nullopt};
    }
    if (value.is_string()) {
        return {"text", std::nullopt, value.get<std::string>()};
    }
    return {"integer", value.get<std::int64_t>(), std::nullopt};
}

// Answers null for an unknown kind, or when the column that the kind calls for is empty.
nlohmann::json fromStoredScalar(const StoredScalar& stored) {
    if (stored.kind == "boolean" && stored.integer) {
        return *stored.integer != 0;
    }
    if (stored.kind == "text" && stored.text) {
        return *stored.text;
    }
    if (stored.kind == "integer" && stored.integer) {
        return *stored.integer;
    }
    return nullptr;
}

std::optional<std::int64_t> integerColumn(const nlohmann::json& value) {
    if (value.is_boolean()) {
        return value.get<bool>() ? 1 : 0;
    }
    if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    return std::nullopt;
}

// The field's declared type decides which argument is read; the other is ignored. `field` must be
// a valid index, as it is not checked here.
nlohmann::json profileValue(std::size_t field, std::optional<std::int64_t> integer,
                            std::optional<std::string> text) {
    switch (kProfileFields[field].type) {
        case ValueType::INTEGER:
            // An empty column becomes JSON null rather than 0, so "nothing stored" stays distinct
            // from a stored zero.
            return integer ? nlohmann::json(*integer) : nlohmann::json();
        case ValueType::BOOLEAN:
            return integer ? nlohmann::json(*integer != 0) : nlohmann::json();
        default:
            return text ? nlohmann::json(*text) : nlohmann::json();
    }
}

}  // namespace leap::cloud
