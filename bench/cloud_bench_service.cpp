/*
 * Sets up what the cloud benchmarks measure against: a store, a real service process on it, and
 * signed-in players with their request headers. The constructor turns the chosen backend into
 * command-line options, and admin() and serve() both pass those same options on, so the commands
 * and the server work on one store. The port exists only after serve(), so clients are connected
 * after it. signIn() then yields the user id and token, and bearer() turns the token into the
 * header that requests carry. The remaining helpers reduce answers and timings to numbers, with
 * NAN standing for "nothing measured".
 */
#include "cloud_bench_service.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "support/postgres_cluster.hpp"

namespace leap::bench {

BenchService::BenchService(Backend backend) {
    if (backend == Backend::SQLITE) {
        storeOptions_ = {"--data-dir", dir_.path().string()};
    } else {
        storeOptions_ = {"--db", freshPostgresDatabase()};
    }
}

void BenchService::admin(const std::vector<std::string>& arguments) const {
    std::vector<std::string> all{"admin"};
    all.insert(all.end(), storeOptions_.begin(), storeOptions_.end());
    all.insert(all.end(), arguments.begin(), arguments.end());
    const test::CommandResult result = test::runCloudCommand(all);
    if (result.exitCode != 0) {
        throw std::runtime_error("leapling-cloud admin failed: " + result.err);
    }
}

void BenchService::serve() {
    process_ = std::make_unique<test::CloudServiceProcess>(
        storeOptions_,
        std::vector<std::string>{"--rate-per-token", "1000000:1000000", "--rate-per-address",
                                 "1000000:1000000", "--accounts-per-address", "1000000:1000000"});
}

std::unique_ptr<httplib::Client> connect(int port) {
    auto client = std::make_unique<httplib::Client>("127.0.0.1", port);
    client->set_keep_alive(true);
    client->set_tcp_nodelay(true);
    client->set_read_timeout(30);
    return client;
}

// The code in the first answer is the whole body of the second request, so the two must run in
// this order. A request that got no answer at all is treated like one with a status other than
// 200.
BenchPlayer signIn(httplib::Client& client, const std::string& deviceKey,
                   const std::string& displayName) {
    const auto code =
        client.Post("/v1/account/signin",
                    nlohmann::json{{"deviceKey", deviceKey}, {"displayName", displayName}}.dump(),
                    "application/json");
    if (!code || code->status != 200) {
        throw std::runtime_error("sign-in refused");
    }
    const auto session =
        client.Post("/v1/auth/exchange",
                    nlohmann::json{{"code", nlohmann::json::parse(code->body)["code"]}}.dump(),
                    "application/json");
    if (!session || session->status != 200) {
        throw std::runtime_error("code exchange refused");
    }
    const auto body = nlohmann::json::parse(session->body);
    return {body["userId"], body["token"]};
}

httplib::Headers bearer(const BenchPlayer& player) {
    return {{"Authorization", "Bearer " + player.token}};
}

double serverMilliseconds(const httplib::Response& response) {
    const std::string timing = response.get_header_value("Server-Timing");
    // Conversion stops at the first character that is not part of a number, so "app;dur=1.25, db"
    // gives 1.25. A missing header reads as empty text and ends in NAN.
    const std::size_t at = timing.find("dur=");
    return at == std::string::npos ? NAN : std::stod(timing.substr(at + 4));
}

double percentile(std::vector<double>& samples, double p) {
    if (samples.empty()) {
        return NAN;
    }
    std::sort(samples.begin(), samples.end());
    // Nearest rank, counted from zero: of 64 samples, p50 is ceil(32) - 1 = 31 and p99 is
    // ceil(63.36) - 1 = 63, the largest.
    const auto index = static_cast<std::size_t>(
        std::min<double>(static_cast<double>(samples.size()) - 1,
                         std::ceil(p / 100.0 * static_cast<double>(samples.size())) - 1));
    return samples[index];
}

std::string freshPostgresDatabase() {
    return test::PostgresCluster::shared().createDatabase();
}

}  // namespace leap::bench
