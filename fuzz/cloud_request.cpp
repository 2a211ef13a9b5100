// Raw HTTP requests to the cloud service, sent over a loopback connection to the real
// server (its parser, limits and handlers) over a SQLite store. "@TOKEN@" and "@UID@" in an
// input stand for a signed-in player's session token and user id, so requests reach what
// only an owner may do. Any answer is fine but an internal error (500).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <thread>

#include "cloud/http/cloud_server.hpp"
#include "cloud/store/sqlite_cloud_store.hpp"
#include "fuzz/scratch_dir.hpp"

namespace {

struct Service {
    leap::cloud::SqliteCloudStore store{leap::fuzz::scratchDir() / "cloud" / "cloud.sqlite3"};
    leap::cloud::CloudServer server{store, [] {
                                        leap::cloud::ServiceSettings settings;
                                        settings.port = 0;
                                        // Every input comes from one address and session.
                                        settings.perAddress = {1e9, 1e9};
                                        settings.perToken = {1e9, 1e9};
                                        settings.logLevel = leap::cloud::LogLevel::ERROR;
                                        // One thread of each kind: the inputs come one
                                        // after another.
                                        settings.threads = 1;
                                        settings.ioThreads = 1;
                                        return settings;
                                    }()};
    std::thread serving;
    std::string token;
    std::string uid;

    ~Service() {
        server.stop();
        if (serving.joinable()) {
            serving.join();
        }
    }
};

std::unique_ptr<Service> service;

/// Sends the bytes on a fresh connection, ends the sending side and reads every answer
/// until the server closes.
std::string exchange(std::string_view requests) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(service->server.port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answers;
    if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        std::size_t sent = 0;
        while (sent < requests.size()) {
            const ssize_t n =
                send(connection, requests.data() + sent, requests.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) {
                break;
            }
            sent += static_cast<std::size_t>(n);
        }
        shutdown(connection, SHUT_WR);
        char buffer[4096];
        for (ssize_t n; (n = recv(connection, buffer, sizeof buffer, 0)) > 0;) {
            answers.append(buffer, static_cast<std::size_t>(n));
        }
    }
    close(connection);
    return answers;
}

std::string answerBody(const std::string& request) {
    const std::string answers = exchange(request);
    const std::size_t body = answers.find("\r\n\r\n");
    return body == std::string::npos ? std::string() : answers.substr(body + 4);
}

std::string post(const std::string& path, const nlohmann::json& body) {
    const std::string text = body.dump();
    return "POST " + path + " HTTP/1.1\r\nHost: fuzz\r\nContent-Type: application/json\r\n" +
           "Connection: close\r\nContent-Length: " + std::to_string(text.size()) + "\r\n\r\n" +
           text;
}

void replaceAll(std::string& text, std::string_view from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::filesystem::create_directories(leap::fuzz::scratchDir() / "cloud");
    service = std::make_unique<Service>();
    std::string error;
    if (!service->server.bind(error)) {
        __builtin_trap();
    }
    service->serving = std::thread([] { service->server.run(); });
    const auto code = nlohmann::json::parse(
        answerBody(post("/v1/account/signin", {{"deviceKey", "fuzzing-device-key-0123456789"},
                                               {"displayName", "Fuzz"}})));
    const auto session =
        nlohmann::json::parse(answerBody(post("/v1/auth/exchange", {{"code", code.at("code")}})));
    service->token = session.at("token").get<std::string>();
    service->uid = session.at("userId").get<std::string>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string requests(leap::fuzz::asText(data, size));
    replaceAll(requests, "@TOKEN@", service->token);
    replaceAll(requests, "@UID@", service->uid);
    const std::string answers = exchange(requests);
    if (answers.starts_with("HTTP/1.1 500") ||
        answers.find("\r\nHTTP/1.1 500") != std::string::npos) {
        __builtin_trap();
    }
    return 0;
}
