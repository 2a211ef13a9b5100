#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/services/cloud_client.hpp"
#include "platform/services/device_account.hpp"
#include "platform/services/http_worker_pool.hpp"

namespace leap {

/// Where the cloud service answers and how long the client waits for it.
struct CloudServiceSettings {
    /// "http://host:port" or "https://host:port".
    std::string address = "http://127.0.0.1:8787";
    /// A request that gets no answer for this long fails.
    std::chrono::milliseconds timeout{10'000};
    /// Requests sent at once.
    int workers = 4;
};

/// The cloud client of `leapling-cloud` over HTTP (`server/README.md`): the device account
/// of the data directory signs in with its key and name, the session's bearer token goes
/// with every later request, and each request runs on a small pool of keep-alive
/// connections with a socket timeout. Failures carry a reason a person can act on
/// ("cloud: no answer from http://127.0.0.1:8787 within 10 s"). Destroying the client
/// cancels the requests still queued and aborts those under way.
class HttpCloudClient final : public CloudClient {
public:
    HttpCloudClient(CloudServiceSettings settings, const std::filesystem::path& dataDir);
    ~HttpCloudClient() override;

    Task<std::string> authenticate() override;
    Task<CloudUser> signInWithCode(std::string code) override;
    Task<nlohmann::json> read(std::string path) override;
    Task<> write(std::string path, nlohmann::json value) override;
    Task<LeaderboardPage> leaderboard(std::string board, int limit) override;
    bool waitUntilAnswered(std::chrono::milliseconds limit) override {
        return pool_->waitUntilIdle(limit);
    }
    Task<std::vector<CloudMessage>> receiveMessages() override;
    std::string registrationToken() const override;
    std::string displayName() const override;
    Task<CloudUser> changeDisplayName(std::string name) override;

    /// True when `address` is "http://host:port" or "https://host:port" (the port may be
    /// left out; a trailing "/" is allowed), with no path, query or user part.
    static bool isServiceAddress(std::string_view address);
    /// True when `path` is keys of A-Z a-z 0-9 _ - joined by single slashes.
    static bool isDatabasePath(const std::string& path);
    /// Players the service lists on one leaderboard request at most.
    static constexpr int kMaxLeaderboardRows = 100;

private:
    std::string token() const;
    void rememberName(const std::string& name, bool pending);
    /// Gives the account the player's pending name once signed in; the account's name.
    std::string settlePendingName(httplib::Client& connection, const CloudUser& user);

    mutable std::mutex sessionMutex_;
    std::string token_;
    CloudUser user_;
    std::string shownName_;

    /// Held while the account's files are read or written, off the frame thread.
    std::mutex accountMutex_;
    DeviceAccount account_;

    // Last, so its workers stop before anything they use goes.
    std::unique_ptr<HttpWorkerPool> pool_;
};

}  // namespace leap
