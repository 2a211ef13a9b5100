#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "cloud/store/cloud_store.hpp"
#include "cloud/store/periodic_work.hpp"
#include "cloud/store/postgres_pool.hpp"

namespace leap::cloud {

/// The store in a PostgreSQL database, for several service processes behind a load
/// balancer: they keep no state of their own, so any of them can answer any request.
/// Opening brings the schema up to date (one process at a time, under an advisory lock).
/// Score writes leave their rank count changes in a table of their own, which every
/// process folds into the counts a few times a second; ranks add both, so they stay exact.
class PostgresCloudStore final : public CloudStore {
public:
    /// Connects to `url` (postgresql://...), keeping up to `connections` open; each call
    /// fails with StoreError after `timeout` (see PostgresPool). Throws
    /// StoreError when it cannot, or when the schema is newer than this program knows.
    PostgresCloudStore(const std::string& url, std::size_t connections,
                       std::chrono::milliseconds timeout = std::chrono::seconds(5));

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
    void writeScore(std::int64_t accountId, const Board& board, std::int32_t value) override;

    std::optional<EventRecord> event() override;
    void setEvent(const EventRecord& record) override;
    bool clearEvent() override;

    std::vector<SwitchValue> switches() override;
    void setSwitch(std::string_view node, std::string_view key,
                   const nlohmann::json& value) override;

    LeaderboardPage leaderboard(const Board& board, int limit,
                                std::optional<std::int64_t> callerAccountId) override;

    std::int64_t sendMessage(const std::string& from, const std::string& text,
                             UnixSeconds now) override;
    std::vector<PushMessage> takeMessages(std::int64_t accountId, int limit) override;

    std::vector<AccountSummary> findAccounts(const std::string& uidOrName,
                                             UnixSeconds now) override;
    void seedPlayers(const SeedPlan& plan) override;
    bool setBanned(const std::string& uid, bool banned) override;
    bool removeScore(const std::string& uid, const Board& board) override;
    void checkWritable() override;

private:
    /// Moves the pending rank count changes into rank_counts, in one transaction, so a
    /// reader sees them on one side or the other.
    void foldRankCounts();

    PostgresPool pool_;
    std::unique_ptr<PeriodicWork> folding_;  ///< started once the schema is up to date
};

}  // namespace leap::cloud
