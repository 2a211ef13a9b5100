/*
 * Answers every cloud request with a task that has already failed, ignoring the arguments and
 * keeping no state. Callers can therefore use the same polling and error path as with a working
 * client, and no call has to come before another.
 */
#include "platform/services/cloud_client.hpp"

#include <nlohmann/json.hpp>

namespace leap {

namespace {

// One message for all requests, so the log or caller sees the same reason whichever call failed.
constexpr const char* kOffline = "cloud: no cloud service is set up";

}  // namespace

Task<std::string> OfflineCloudClient::authenticate() {
    return Task<std::string>::fromError(kOffline);
}

Task<CloudUser> OfflineCloudClient::signInWithCode(std::string /*code*/) {
    return Task<CloudUser>::fromError(kOffline);
}

Task<nlohmann::json> OfflineCloudClient::read(std::string /*path*/) {
    return Task<nlohmann::json>::fromError(kOffline);
}

Task<> OfflineCloudClient::write(std::string /*path*/, nlohmann::json /*value*/) {
    return Task<>::fromError(kOffline);
}

Task<LeaderboardPage> OfflineCloudClient::leaderboard(std::string /*board*/, int /*limit*/) {
    return Task<LeaderboardPage>::fromError(kOffline);
}

Task<std::vector<CloudMessage>> OfflineCloudClient::receiveMessages() {
    return Task<std::vector<CloudMessage>>::fromError(kOffline);
}

Task<CloudUser> OfflineCloudClient::changeDisplayName(std::string /*name*/) {
    return Task<CloudUser>::fromError(kOffline);
}

}  // namespace leap
