// Raw HTTP requests to the cloud service's routes, parsed by the same library as on a
// socket and answered by the real handlers over a SQLite store. "@TOKEN@" and "@UID@" in an
// input stand for a signed-in player's session token and user id, so requests reach what
// only an owner may do. Any answer is fine but an internal error (500).
#include <httplib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "cloud/http/cloud_server.hpp"
#include "cloud/store/sqlite_cloud_store.hpp"
#include "fuzz/scratch_dir.hpp"

namespace {

/// One connection's bytes: the requests to read and the answers written back.
class BufferStream final : public httplib::Stream {
public:
    explicit BufferStream(std::string requests) : requests_(std::move(requests)) {}

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* ptr, size_t size) override {
        const std::size_t count = std::min(size, requests_.size() - readAt_);
        std::memcpy(ptr, requests_.data() + readAt_, count);
        readAt_ += count;
        return static_cast<ssize_t>(count);
    }
    ssize_t write(const char* ptr, size_t size) override {
        answers_.append(ptr, size);
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = "127.0.0.1";
        port = 40000;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip = "127.0.0.1";
        port = 8787;
    }
    socket_t socket() const override { return 0; }

    const std::string& answers() const { return answers_; }

private:
    std::string requests_;
    std::size_t readAt_ = 0;
    std::string answers_;
};

struct Service {
    leap::cloud::SqliteCloudStore store{leap::fuzz::scratchDir() / "cloud" / "cloud.sqlite3"};
    leap::cloud::CloudServer server{store, [] {
                                        leap::cloud::ServiceSettings settings;
                                        // Every input comes from one address and session.
                                        settings.perAddress = {1e9, 1e9};
                                        settings.perToken = {1e9, 1e9};
                                        return settings;
                                    }()};
    std::string token;
    std::string uid;
};

std::unique_ptr<Service> service;

std::string answerBody(Service& to, const std::string& request) {
    BufferStream connection(request);
    to.server.serve(connection);
    const std::size_t body = connection.answers().find("\r\n\r\n");
    return body == std::string::npos ? std::string() : connection.answers().substr(body + 4);
}

std::string post(const std::string& path, const nlohmann::json& body) {
    const std::string text = body.dump();
    return "POST " + path + " HTTP/1.1\r\nHost: fuzz\r\nContent-Type: application/json\r\n" +
           "Content-Length: " + std::to_string(text.size()) + "\r\n\r\n" + text;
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
    const auto code = nlohmann::json::parse(answerBody(
        *service, post("/v1/account/signin",
                       {{"deviceKey", "fuzzing-device-key-0123456789"}, {"displayName", "Fuzz"}})));
    const auto session = nlohmann::json::parse(
        answerBody(*service, post("/v1/auth/exchange", {{"code", code.at("code")}})));
    service->token = session.at("token").get<std::string>();
    service->uid = session.at("userId").get<std::string>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string requests(leap::fuzz::asText(data, size));
    replaceAll(requests, "@TOKEN@", service->token);
    replaceAll(requests, "@UID@", service->uid);
    BufferStream connection(std::move(requests));
    service->server.serve(connection);
    const std::string& answers = connection.answers();
    if (answers.starts_with("HTTP/1.1 500") ||
        answers.find("\r\nHTTP/1.1 500") != std::string::npos) {
        __builtin_trap();
    }
    return 0;
}
