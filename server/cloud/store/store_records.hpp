#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cloud/tree/board.hpp"

namespace leap::cloud {

/// Times in the store are whole seconds since the Unix epoch, UTC.
using UnixSeconds = std::int64_t;

/// The user id and push token a new account gets when its device key is seen first.
struct NewAccount {
    std::string uid;
    std::string pushToken;
    /// Asked once, only when the key is new: false refuses to make the account. Empty
    /// allows it.
    std::function<bool()> allowed;
};

/// An account as sign-in knows it.
struct AccountRef {
    std::int64_t id = 0;  ///< the store's number; also the tie order of the leaderboard
    std::string uid;
    std::string displayName;
};

/// What a session stands for, as the exchange of a code answers it.
struct SessionInfo {
    std::string uid;
    std::string displayName;
    std::string pushToken;
    UnixSeconds expiresAt = 0;
};

/// The owner of a valid bearer token.
struct SessionOwner {
    std::int64_t accountId = 0;
    std::string uid;
    bool banned = false;  ///< an operator banned the account: it may not write
};

/// "EventData": the event an operator published.
struct EventRecord {
    std::int32_t id = 0;
    std::string closingDate;  ///< "MM/DD/YYYY HH:MM:SS"
};

/// One remote ad switch and what is stored for it (null when nothing is).
struct SwitchValue {
    std::string node;
    std::string key;
    nlohmann::json value;
};

struct LeaderboardRow {
    std::int64_t rank = 0;
    std::string displayName;
    std::int32_t value = 0;
    bool own = false;
};

/// The caller's own place on a board.
struct OwnRank {
    std::int64_t rank = 0;
    std::int32_t value = 0;
};

struct LeaderboardPage {
    std::vector<LeaderboardRow> rows;  ///< highest value first, ties by earlier account
    std::optional<OwnRank> me;         ///< set when the caller has a value on the board
};

struct PushMessage {
    std::int64_t id = 0;
    std::string from;
    std::string text;
    UnixSeconds sentAt = 0;
};

/// An account as the operator sees it.
struct AccountSummary {
    std::string uid;
    std::string displayName;
    std::string pushToken;
    UnixSeconds createdAt = 0;
    std::int64_t activeSessions = 0;
    bool banned = false;
    nlohmann::json profile;  ///< the document GET users/<uid> answers
};

/// Players made by the seeding command, straight into the store.
struct SeedPlan {
    std::int64_t players = 0;
    std::uint64_t randomSeed = 1;
    std::vector<Board> boards;  ///< every seeded player gets a value on each
};

}  // namespace leap::cloud
