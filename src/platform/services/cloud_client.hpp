#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

#include "platform/services/task.hpp"

namespace leap {

/// The player's account on the cloud service, once signed in.
struct CloudUser {
    std::string userId;
    std::string displayName;
};

/// The game's client of its cloud service: signing the device in, and reading and writing
/// the values of the cloud database by path ("users/<user id>/coins"). Every call returns
/// at once with a task that completes on the client's own thread; the game polls it from a
/// routine. Values are JSON: numbers, texts, booleans, or nodes of named children.
class CloudClient {
public:
    CloudClient() = default;
    CloudClient(const CloudClient&) = delete;
    CloudClient& operator=(const CloudClient&) = delete;
    virtual ~CloudClient() = default;

    /// Signs this device in; done with the signed-in account.
    virtual Task<CloudUser> signIn() = 0;
    /// Reads the value at `path`; done with null when nothing is stored there.
    virtual Task<nlohmann::json> read(std::string path) = 0;
    /// Replaces the value at `path` with `value`.
    virtual Task<> write(std::string path, nlohmann::json value) = 0;
};

/// The client of a game without a cloud service: every request fails at once, so the
/// player stays signed out and plays on local data.
class OfflineCloudClient final : public CloudClient {
public:
    Task<CloudUser> signIn() override;
    Task<nlohmann::json> read(std::string path) override;
    Task<> write(std::string path, nlohmann::json value) override;
};

}  // namespace leap
