/*
 * Walks a JSON document one key at a time, either making the objects on the way to place a value
 * or giving up with null at the first missing key.
 */
#include "cloud/tree/tree_document.hpp"

namespace leap::cloud {

void placeValue(nlohmann::json& document, std::string_view path, nlohmann::json value) {
    if (value.is_null()) {
        return;
    }
    nlohmann::json* node = &document;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        // For the last key slash is npos, so the count is huge and substr() cuts it to what is
        // left.
        const std::string key(path.substr(start, slash - start));
        // A plain value in the way is replaced: placing "a/b" into {"a":5} drops the 5.
        if (!node->is_object()) {
            *node = nlohmann::json::object();
        }
        node = &(*node)[key];
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    *node = std::move(value);
}

nlohmann::json subtree(const nlohmann::json& document, const std::vector<std::string>& keys) {
    const nlohmann::json* node = &document;
    for (const std::string& key : keys) {
        if (!node->is_object()) {
            return nullptr;
        }
        const auto child = node->find(key);
        if (child == node->end()) {
            return nullptr;
        }
        node = &*child;
    }
    if (node->is_object() && node->empty()) {
        return nullptr;
    }
    return *node;
}

}  // namespace leap::cloud
