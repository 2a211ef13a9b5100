#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <string>

namespace leap::test {

/// An answer of the service: status, body as JSON (null when it is not JSON) and the
/// Retry-After header.
struct Reply {
    int status = 0;
    nlohmann::json body;
    std::string retryAfter;
};

/// A signed-in player as the exchange answered it.
struct PlayerSession {
    std::string uid;
    std::string displayName;
    std::string token;
    std::string pushToken;
};

/// A keep-alive HTTP client of the service on a loopback port, as the game talks to it.
class CloudClient final {
public:
    explicit CloudClient(int port);

    Reply get(const std::string& path, const std::string& token = "");
    /// PUT with a raw body (to send what a faulty client would).
    Reply putRaw(const std::string& path, const std::string& body, const std::string& token = "");
    Reply put(const std::string& path, const nlohmann::json& value, const std::string& token = "");
    Reply post(const std::string& path, const nlohmann::json& body, const std::string& token = "");

    /// Both steps of sign-in for a device key; fails the test when either is refused.
    PlayerSession signIn(const std::string& deviceKey, const std::string& displayName);

    /// The owner's view of a value below users/<uid>/.
    nlohmann::json profileValue(const PlayerSession& player, const std::string& below);

private:
    Reply answer(const httplib::Result& result);
    httplib::Headers headers(const std::string& token) const;

    httplib::Client http_;
};

/// A device key the game could have made: 32 random-looking characters, different per
/// `n`.
std::string deviceKey(int n);

}  // namespace leap::test
