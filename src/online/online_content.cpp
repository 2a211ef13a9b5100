/*
 * Reads the cloud section into its settings, checking the form of the service address and giving
 * the limits for timeout, workers and polling.
 */
#include "online/online_content.hpp"

#include "core/content_section.hpp"
#include "platform/services/http_cloud_client.hpp"

namespace leap {

void readCloud(ContentSection& file, CloudContent& out) {
    file.section("cloud", [&out](ContentSection& cloud) {
        // Starts from the address already in `out`; the form check runs on this copy before it is
        // written back.
        std::string address = out.serviceAddress;
        cloud.address("serviceAddress", address);
        cloud.require(HttpCloudClient::isServiceAddress(address),
                      "cloud.serviceAddress must be scheme://host:port, without a path");
        out.serviceAddress = address;
        cloud.number("requestTimeoutSeconds", out.requestTimeoutSeconds, 0.5f, 300.0f);
        cloud.whole("requestWorkers", out.requestWorkers, 1, 16);
        cloud.number("messagePollSeconds", out.messagePollSeconds, 1.0f, 86400.0f);
    });
}

}  // namespace leap
