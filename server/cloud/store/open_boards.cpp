/*
 * Compares the board's event with the published one, then the parsed closing date with the given
 * time.
 */
#include "cloud/store/open_boards.hpp"

#include "cloud/tree/closing_date.hpp"

namespace leap::cloud {

bool boardTakesScores(const Board& board, const std::optional<EventRecord>& event,
                      UnixSeconds now) {
    if (!board.eventId) {
        return true;
    }
    if (!event || event->id != *board.eventId) {
        return false;
    }
    const auto closes = closingDateSeconds(event->closingDate);
    // A date that yields no time closes the board, and so does one equal to `now`.
    return closes && *closes > now;
}

}  // namespace leap::cloud
