#pragma once

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/leaderboard_page.hpp"
#include "platform/services/task.hpp"

namespace leap {

/// The player's account on the cloud service, once signed in.
struct CloudUser {
    std::string userId;
    std::string displayName;
    /// The account's push registration token: an address for messages, not a credential.
    std::string pushToken;
};

/// A push message an operator sent to every player.
struct CloudMessage {
    std::int64_t id = 0;
    std::string from;
    std::string text;
};

/// The game's client of its cloud service: the device's game-services account (its key and
/// display name), the two steps of signing in, the values of the cloud database by path
/// ("users/<user id>/coins"), and the push messages. Every request returns at once with a
/// task that completes on the client's own threads; the game polls it from a routine.
/// Values are JSON: numbers, texts, booleans, or nodes of named children, null when
/// nothing is stored. Calls may come from any thread.
class CloudClient {
public:
    CloudClient() = default;
    CloudClient(const CloudClient&) = delete;
    CloudClient& operator=(const CloudClient&) = delete;
    virtual ~CloudClient() = default;

    /// Signs the device's game-services account in; done with a one-time server
    /// authorization code for `signInWithCode`.
    virtual Task<std::string> authenticate() = 0;
    /// Turns a code from `authenticate` into a session for this client's later requests;
    /// done with the signed-in account.
    virtual Task<CloudUser> signInWithCode(std::string code) = 0;
    /// Reads the value at `path`; done with null when nothing is stored there.
    virtual Task<nlohmann::json> read(std::string path) = 0;
    /// Replaces the value at `path` with `value`.
    virtual Task<> write(std::string path, nlohmann::json value) = 0;
    /// The first `limit` players (1 to 100) ranked by the profile value at `board` ("score"
    /// or "EventScoreData/<event id>/score"), highest first, and the signed-in player's own
    /// standing. No other player's profile is sent.
    virtual Task<LeaderboardPage> leaderboard(std::string board, int limit) = 0;
    /// Blocks the calling thread until every request made so far has its answer, or `limit`
    /// passed (false). For drivers that run frames faster than real time, so an answer comes
    /// in the frame after its request, as it would on a device. Not from the client's threads.
    virtual bool waitUntilAnswered(std::chrono::milliseconds /*limit*/) { return true; }
    /// The messages sent since the last call that answered; fails while signed out.
    virtual Task<std::vector<CloudMessage>> receiveMessages() = 0;
    /// The push registration token of the signed-in account; empty while signed out.
    virtual std::string registrationToken() const = 0;

    /// The account's display name: the one the service holds once signed in, else the one
    /// the player chose, else a default made from the device key ("Player-4821").
    virtual std::string displayName() const = 0;
    /// Keeps `name` as the player's choice, to be given to the account now when signed in
    /// and otherwise at the next sign-in; done with the account as it is then.
    virtual Task<CloudUser> changeDisplayName(std::string name) = 0;
};

/// The client of a game without a cloud service: every request fails at once, so the
/// player stays signed out and plays on local data.
class OfflineCloudClient final : public CloudClient {
public:
    Task<std::string> authenticate() override;
    Task<CloudUser> signInWithCode(std::string code) override;
    Task<nlohmann::json> read(std::string path) override;
    Task<> write(std::string path, nlohmann::json value) override;
    Task<LeaderboardPage> leaderboard(std::string board, int limit) override;
    Task<std::vector<CloudMessage>> receiveMessages() override;
    std::string registrationToken() const override { return {}; }
    std::string displayName() const override { return {}; }
    Task<CloudUser> changeDisplayName(std::string name) override;
};

}  // namespace leap
