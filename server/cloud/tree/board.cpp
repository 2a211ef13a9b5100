/*
 * Maps boards to their tree paths and back. parse() accepts just the two shapes that path() writes
 * and leaves the id to parseEventId(), whose strict spelling keeps one path per board.
 */
#include "cloud/tree/board.hpp"

#include <limits>

#include "cloud/tree/tree_path.hpp"

namespace leap::cloud {

std::string Board::path() const {
    return eventId ? "EventScoreData/" + std::to_string(*eventId) + "/score" : "score";
}

std::optional<Board> Board::parse(std::string_view path) {
    const TreePath parsed = TreePath::parse(path);
    if (!parsed.ok()) {
        return std::nullopt;
    }
    const auto& keys = parsed.keys;
    if (keys.size() == 1 && keys[0] == "score") {
        return Board{};
    }
    if (keys.size() == 3 && keys[0] == "EventScoreData" && keys[2] == "score") {
        if (const auto id = parseEventId(keys[1])) {
            return Board{id};
        }
    }
    return std::nullopt;
}

std::optional<std::int32_t> parseEventId(std::string_view key) {
    // "0" passes but "07" does not. Ten digits at most keep the sum below far inside 64 bits, so
    // 2147483648 is computed exactly and then refused by the range check.
    if (key.empty() || key.size() > 10 || (key.size() > 1 && key[0] == '0')) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char c : key) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace leap::cloud
