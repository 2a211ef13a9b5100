#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cloud/store/store_records.hpp"

namespace leap::cloud {

/// A failure of the database itself (unreachable, stalled past its timeout, full,
/// corrupt): the store is unavailable for now. The service answers 503 with Retry-After
/// kStoreRetryAfterSeconds.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Seconds a client is asked to wait after the store failed.
inline constexpr int kStoreRetryAfterSeconds = 1;

/// Everything the service keeps, behind one interface with a SQLite and a PostgreSQL
/// backend. Every call is safe from any thread and returns once its writes are durable.
/// Secrets arrive hashed: the store never sees a device key, code or token in the clear.
/// Calls throw StoreError when the database fails.
class CloudStore {
public:
    virtual ~CloudStore() = default;

    /// Finds the account of a device key, creating it with `displayName` and `fresh` when
    /// the key is new, and stores a one-time code for it. Also drops expired codes.
    /// Nothing (and no code) when the key is new and `fresh.allowed` refuses it.
    virtual std::optional<AccountRef> signIn(const std::string& deviceKeyHash,
                                             const std::string& displayName,
                                             const NewAccount& fresh, const std::string& codeHash,
                                             UnixSeconds codeExpiresAt, UnixSeconds now) = 0;
    /// Uses up a code (whether or not it is still valid) and, when it had not expired,
    /// opens a session under the token's hash. Keeps the newest sessions of the account
    /// only (kMaxSessionsPerAccount).
    virtual std::optional<SessionInfo> exchangeCode(const std::string& codeHash,
                                                    const std::string& tokenHash, UnixSeconds now,
                                                    UnixSeconds sessionExpiresAt) = 0;
    /// The owner of a session that has not expired.
    virtual std::optional<SessionOwner> findSession(const std::string& tokenHash,
                                                    UnixSeconds now) = 0;
    virtual void rename(std::int64_t accountId, const std::string& displayName) = 0;

    /// The profile document of a user (see server/README.md), null for an unknown user.
    virtual nlohmann::json profile(const std::string& uid) = 0;
    /// Stores one value of kProfileFields; the type was checked by the caller.
    virtual void writeProfileField(std::int64_t accountId, std::size_t field,
                                   const nlohmann::json& value) = 0;
    virtual void writeScore(std::int64_t accountId, const Board& board, std::int32_t value) = 0;

    virtual std::optional<EventRecord> event() = 0;
    virtual void setEvent(const EventRecord& record) = 0;
    /// Removes the event record; false when there was none.
    virtual bool clearEvent() = 0;

    /// Every switch of kSwitchKeys in its order, with what is stored for it.
    virtual std::vector<SwitchValue> switches() = 0;
    /// Stores an integer, text or boolean for one switch of kSwitchKeys.
    virtual void setSwitch(std::string_view node, std::string_view key,
                           const nlohmann::json& value) = 0;

    /// The first `limit` entries of a board and the caller's own place on it. Costs a few
    /// index lookups whatever the number of players.
    virtual LeaderboardPage leaderboard(const Board& board, int limit,
                                        std::optional<std::int64_t> callerAccountId) = 0;

    /// Queues a message for every account; answers its number.
    virtual std::int64_t sendMessage(const std::string& from, const std::string& text,
                                     UnixSeconds now) = 0;
    /// The messages an account has not been given yet, oldest first, at most `limit`; they
    /// count as delivered once returned.
    virtual std::vector<PushMessage> takeMessages(std::int64_t accountId, int limit) = 0;

    /// Accounts whose user id or display name is `uidOrName`.
    virtual std::vector<AccountSummary> findAccounts(const std::string& uidOrName,
                                                     UnixSeconds now) = 0;
    /// Inserts the planned players in bulk, with their scores and rank counts, in batches
    /// of kSeedBatchPlayers: live requests wait for one batch at most, never for the run.
    virtual void seedPlayers(const SeedPlan& plan) = 0;

    /// Bans or unbans the account of a user id; false when there is none. A banned
    /// account's scores leave every board (and the rank counts) until it is unbanned.
    virtual bool setBanned(const std::string& uid, bool banned) = 0;
    /// Removes a user's value on a board, counts included; false when there was none.
    virtual bool removeScore(const std::string& uid, const Board& board) = 0;

    /// Commits a small write, as every request's writes would be committed: throws
    /// StoreError while the store cannot write (unreachable, read-only, disk full).
    virtual void checkWritable() = 0;
};

/// Players one transaction of seedPlayers() inserts: a few tens of milliseconds of work.
inline constexpr std::int64_t kSeedBatchPlayers = 1000;

/// Sessions an account keeps; signing in once more drops the oldest.
inline constexpr int kMaxSessionsPerAccount = 20;

}  // namespace leap::cloud
