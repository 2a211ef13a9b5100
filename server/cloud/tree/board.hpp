#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace leap::cloud {

/// A ranked value of every profile: the best distance ("score") or the score of one event
/// ("EventScoreData/<id>/score").
struct Board {
    std::optional<std::int32_t> eventId;  ///< empty for "score"

    /// The number that stands for the board in the store: -1 for "score", else the id.
    std::int64_t storeId() const { return eventId ? *eventId : -1; }
    /// The path below users/<uid>.
    std::string path() const;
    /// A board from its path below users/<uid>; nothing when it names none.
    static std::optional<Board> parse(std::string_view path);

    bool operator==(const Board&) const = default;
};

/// The event id that `key` spells: decimal, 0 to 2147483647, without sign or leading
/// zeros, so each event has exactly one key.
std::optional<std::int32_t> parseEventId(std::string_view key);

}  // namespace leap::cloud
