#include "cloud/http/leaderboard_api.hpp"

#include "cloud/http/http_replies.hpp"

namespace leap::cloud {

namespace {

/// The decimal number 1 to kMaxLeaderboardRows that `text` spells, or nothing.
std::optional<int> parseLimit(const std::string& text) {
    // Three characters are enough for the largest limit, and at most 999 can result, so `value`
    // cannot overflow. "007" is taken as 7, while "0100" is refused for its length.
    if (text.empty() || text.size() > 3) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        // "42" goes 0, then 4, then 4 * 10 + 2 = 42. A sign or a space has already been refused
        // above.
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > kMaxLeaderboardRows) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

void LeaderboardApi::read(const ApiRequest& request, ApiResponse& response) {
    const std::string by = request.param("by").value_or("score");
    const auto board = Board::parse(by);
    if (!board) {
        sendError(response, 400, R"("by" must be "score" or "EventScoreData/<event id>/score")");
        return;
    }
    int limit = kMaxLeaderboardRows;
    if (const auto limitText = request.param("limit")) {
        const auto parsed = parseLimit(*limitText);
        if (!parsed) {
            sendError(
                response, 400,
                "\"limit\" must be a number from 1 to " + std::to_string(kMaxLeaderboardRows));
            return;
        }
        limit = *parsed;
    }
    const Caller caller = context_.identify(request, response);
    if (caller.status == Caller::Status::REFUSED) {
        return;
    }
    const auto callerId = caller.status == Caller::Status::SIGNED_IN
                              ? std::optional(caller.owner.accountId)
                              : std::nullopt;
    const LeaderboardPage page = context_.store.leaderboard(*board, limit, callerId);
    nlohmann::json entries = nlohmann::json::array();
    for (const LeaderboardRow& row : page.rows) {
        entries.push_back({{"rank", row.rank},
                           {"displayName", row.displayName},
                           {"value", row.value},
                           {"own", row.own}});
    }
    nlohmann::json me = nullptr;
    if (page.me) {
        me = {{"rank", page.me->rank}, {"value", page.me->value}};
    }
    sendJson(response, 200, {{"by", board->path()}, {"entries", entries}, {"me", me}});
}

}  // namespace leap::cloud
