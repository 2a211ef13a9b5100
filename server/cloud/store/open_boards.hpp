#pragma once

#include <optional>

#include "cloud/store/store_records.hpp"
#include "cloud/tree/board.hpp"

namespace leap::cloud {

/// Whether a player's score may go to `board` now: "score" always, an event's board only
/// while that event is the published one and its closing date, read on the service's
/// clock (UTC), is still ahead. The client's own clock has no say.
bool boardTakesScores(const Board& board, const std::optional<EventRecord>& event, UnixSeconds now);

}  // namespace leap::cloud
