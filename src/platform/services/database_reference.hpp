#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

#include "platform/services/task.hpp"

namespace leap {

class CloudClient;

/// A place in the cloud database: a client and the keys from the root. Cheap to copy; the
/// client must outlive every reference to it and the requests they start.
class DatabaseReference final {
public:
    /// A reference to nothing: every request fails at once.
    DatabaseReference() = default;
    /// The root of `client`'s database.
    explicit DatabaseReference(CloudClient& client) : client_(&client) {}

    /// The place one key further down.
    DatabaseReference child(std::string_view key) const;
    /// The keys from the root, joined by "/"; empty at the root.
    const std::string& path() const { return path_; }

    /// Starts replacing the value here.
    Task<> setValue(nlohmann::json value) const;
    /// Starts reading the value here; done with null when nothing is stored.
    Task<nlohmann::json> getValue() const;

private:
    CloudClient* client_ = nullptr;
    std::string path_;
};

}  // namespace leap
