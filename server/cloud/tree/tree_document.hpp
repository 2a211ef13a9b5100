#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace leap::cloud {

/// Sets the value at a slash-separated path inside a JSON document, making the objects on
/// the way. A null value places nothing, so a document holds only what is stored.
void placeValue(nlohmann::json& document, std::string_view path, nlohmann::json value);

/// The part of a document at the given keys: null when nothing is stored there (a node
/// without any value counts as missing).
nlohmann::json subtree(const nlohmann::json& document, const std::vector<std::string>& keys);

}  // namespace leap::cloud
