/*
 * Forwards the CloudStore interface to a database engine chosen at compile time. The operations
 * are declared once here and have no general body; an engine's source supplies each as an explicit
 * specialization that works through `engine_`. An operation added to this class therefore needs a
 * definition for every engine in use, or the program does not link.
 */
#pragma once

#include <utility>

#include "cloud/store/cloud_store.hpp"

namespace leap::cloud {

/// The store on one SQL database engine: SqliteEngine (sqlite_cloud_store.hpp) or
/// PostgresEngine (postgres_cloud_store.hpp), which hold the engine's connections. Each
/// engine's source defines every operation for its engine.
template <typename Engine>
class SqlCloudStore final : public CloudStore {
public:
    /// Opens the store with the engine's arguments; see the engine's constructor.
    template <typename... Arguments>
    explicit SqlCloudStore(Arguments&&... arguments)
        : engine_(std::forward<Arguments>(arguments)...) {}
    SqlCloudStore(const SqlCloudStore&) = delete;
    SqlCloudStore& operator=(const SqlCloudStore&) = delete;

    std::optional<AccountRef> signIn(const std::string& deviceKeyHash,
                                     const std::string& displayName, const NewAccount& fresh,
                                     const std::string& codeHash, UnixSeconds codeExpiresAt,
                                     UnixSeconds now) override;
    std::optional<SessionInfo> exchangeCode(const std::string& codeHash,
                                            const std::string& tokenHash, UnixSeconds now,
                                            UnixSeconds sessionExpiresAt) override;
    std::optional<SessionOwner> findSession(const std::string& tokenHash, UnixSeconds now) override;
    void rename(std::int64_t accountId, const std::string& displayName) override;

    nlohmann::json profile(const std::string& uid) override;
    void writeProfileField(std::int64_t accountId, std::size_t field,
                           const nlohmann::json& value) override;
    // The SQLite engine stores the value even when it is lower than the old one, and ignores the
    // call for a banned or unknown account.
    void writeScore(std::int64_t accountId, const Board& board, std::int32_t value) override;

    std::optional<EventRecord> event() override;
    void setEvent(const EventRecord& record) override;
    bool clearEvent() override;

    std::vector<SwitchValue> switches() override;
    void setSwitch(std::string_view node, std::string_view key,
                   const nlohmann::json& value) override;

    // Without a caller the page holds only the top rows. A caller below them gets a rank of their
    // own, and one without a score on the board gets none.
    LeaderboardPage leaderboard(const Board& board, int limit,
                                std::optional<std::int64_t> callerAccountId) override;

    std::int64_t sendMessage(const std::string& from, const std::string& text,
                             UnixSeconds now) override;
    // Reading moves the account on: in the SQLite engine a message handed out here is not handed
    // out again.
    std::vector<PushMessage> takeMessages(std::int64_t accountId, int limit) override;

    std::vector<AccountSummary> findAccounts(const std::string& uidOrName,
                                             UnixSeconds now) override;
    void seedPlayers(const SeedPlan& plan) override;
    bool setBanned(const std::string& uid, bool banned) override;
    bool removeScore(const std::string& uid, const Board& board) override;
    void checkWritable() override;

private:
    // Built from the constructor's arguments, so the engine is ready before an operation can run,
    // and it lives as long as the store.
    Engine engine_;
};

}  // namespace leap::cloud
