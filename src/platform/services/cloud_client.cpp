#include "platform/services/cloud_client.hpp"

#include <nlohmann/json.hpp>

namespace leap {

namespace {

constexpr const char* kOffline = "cloud: no cloud service is set up";

}  // namespace

Task<CloudUser> OfflineCloudClient::signIn() {
    return Task<CloudUser>::fromError(kOffline);
}

Task<nlohmann::json> OfflineCloudClient::read(std::string /*path*/) {
    return Task<nlohmann::json>::fromError(kOffline);
}

Task<> OfflineCloudClient::write(std::string /*path*/, nlohmann::json /*value*/) {
    return Task<>::fromError(kOffline);
}

}  // namespace leap
