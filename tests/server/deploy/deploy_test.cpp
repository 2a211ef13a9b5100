#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "server/support/cloud_client.hpp"
#include "support/child_process.hpp"
#include "support/cloud_service_process.hpp"
#include "support/free_port.hpp"
#include "support/source_dir.hpp"
#include "support/temp_dir.hpp"

namespace leap::test {
namespace {

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// `text` with every `from` replaced by `to`; fails the test when `from` is not there.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "the example no longer holds " << from;
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

/// A datagram socket where a service started with NOTIFY_SOCKET set tells its state, as
/// systemd's is.
class NotifySocket final {
public:
    explicit NotifySocket(const std::filesystem::path& path) : path_(path) {
        fd_ = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
        bound_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        timeval wait{10, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    }
    ~NotifySocket() { ::close(fd_); }
    NotifySocket(const NotifySocket&) = delete;
    NotifySocket& operator=(const NotifySocket&) = delete;

    bool bound() const { return bound_; }
    /// The next message, or "" when none comes within 10 s.
    std::string next() {
        char buffer[512];
        const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
        return got > 0 ? std::string(buffer, static_cast<std::size_t>(got)) : "";
    }

private:
    std::filesystem::path path_;
    int fd_ = -1;
    bool bound_ = false;
};

TEST(Deploy, ServeTellsSystemdWhenItIsReadyAndWhenItStops) {
    const TempDir dir;
    NotifySocket notify(dir.path() / "notify");
    ASSERT_TRUE(notify.bound());
    ::setenv("NOTIFY_SOCKET", (dir.path() / "notify").c_str(), 1);
    CloudServiceProcess service({"--data-dir", (dir.path() / "cloud").string()});
    ::unsetenv("NOTIFY_SOCKET");
    EXPECT_EQ(notify.next(), "READY=1");
    CloudClient client(service.port());
    EXPECT_EQ(client.get("/v1/ready").status, 200) << "ready means ready";
    EXPECT_EQ(service.stop(), 0);
    EXPECT_EQ(notify.next(), "STOPPING=1");
}

TEST(Deploy, TheUnitStartsTheServiceAsANotifyingServiceBehindItsProxy) {
    const std::string unit = fileText(sourceDir() / "server/deploy/leapling-cloud.service");
    EXPECT_NE(unit.find("Type=notify"), std::string::npos);
    EXPECT_NE(unit.find("--trusted-proxy 127.0.0.1/32"), std::string::npos);
    EXPECT_NE(unit.find("--listen 127.0.0.1:8787"), std::string::npos)
        << "the port the nginx example proxies to";
}

TEST(Deploy, NginxFromTheExampleSignsAPlayerInOverTls) {
    const char* nginx = "/usr/sbin/nginx";
    if (::access(nginx, X_OK) != 0) {
        GTEST_SKIP() << "nginx is not installed (scripts/install-deps installs nginx-light)";
    }
    const TempDir dir;
    const std::filesystem::path cert = dir.path() / "cert.pem";
    const std::filesystem::path key = dir.path() / "key.pem";
    const CommandResult made = ChildProcess::run(
        {"/usr/bin/openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
         "/CN=localhost", "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1", "-keyout",
         key.string(), "-out", cert.string()});
    ASSERT_EQ(made.exitCode, 0) << made.err;

    CloudServiceProcess service({"--data-dir", (dir.path() / "cloud").string()},
                                {"--trusted-proxy", "127.0.0.1/32"});
    const int port = freeLoopbackPort();
    std::string site = fileText(sourceDir() / "server/deploy/nginx-leapling-cloud.conf");
    site = replaced(site, "listen 443 ssl", "listen 127.0.0.1:" + std::to_string(port) + " ssl");
    site = replaced(site, "server 127.0.0.1:8787",
                    "server 127.0.0.1:" + std::to_string(service.port()));
    site = replaced(site, "/etc/ssl/certs/leapling-cloud.pem", cert.string());
    site = replaced(site, "/etc/ssl/private/leapling-cloud.key", key.string());
    const std::string prefix = dir.path().string() + "/";
    std::ofstream(dir.path() / "site.conf") << site;
    std::ofstream(dir.path() / "nginx.conf")
        << (runningAsRoot() ? "user root;\n" : "") << "daemon off;\nmaster_process off;\n"
        << "pid " << prefix << "nginx.pid;\nerror_log " << prefix << "error.log;\n"
        << "events {}\nhttp {\n  access_log " << prefix << "access.log;\n"
        << "  client_body_temp_path " << prefix << "body;\n  proxy_temp_path " << prefix
        << "proxy;\n  fastcgi_temp_path " << prefix << "fastcgi;\n  uwsgi_temp_path " << prefix
        << "uwsgi;\n  scgi_temp_path " << prefix << "scgi;\n  include " << prefix
        << "site.conf;\n}\n";
    ChildProcess proxy(
        {nginx, "-p", prefix, "-c", prefix + "nginx.conf", "-e", prefix + "error.log"});

    httplib::SSLClient tls("localhost", port);
    tls.set_ca_cert_path(cert.c_str());
    tls.enable_server_certificate_verification(true);
    tls.set_connection_timeout(5);
    const std::string signIn =
        nlohmann::json{{"deviceKey", deviceKey(1)}, {"displayName", "Ann"}}.dump();
    auto code = tls.Post("/v1/account/signin", signIn, "application/json");
    // nginx takes a moment to listen.
    for (int attempt = 0; attempt < 50 && !code; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        code = tls.Post("/v1/account/signin", signIn, "application/json");
    }
    ASSERT_TRUE(code) << httplib::to_string(code.error()) << "\n"
                      << fileText(dir.path() / "error.log");
    ASSERT_EQ(code->status, 200) << code->body;
    const auto session =
        tls.Post("/v1/auth/exchange",
                 nlohmann::json{{"code", nlohmann::json::parse(code->body)["code"]}}.dump(),
                 "application/json");
    ASSERT_TRUE(session);
    ASSERT_EQ(session->status, 200) << session->body;
    const auto signedIn = nlohmann::json::parse(session->body);
    EXPECT_EQ(signedIn["displayName"], "Ann");
    const httplib::Headers bearer{
        {"Authorization", "Bearer " + signedIn["token"].get<std::string>()}};
    const std::string coins = "/v1/db/users/" + signedIn["userId"].get<std::string>() + "/coins";
    const auto written = tls.Put(coins, bearer, "300", "application/json");
    ASSERT_TRUE(written);
    EXPECT_EQ(written->status, 200);
    const auto read = tls.Get(coins, bearer);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->body, "300");
    const auto outside = tls.Get("/metrics");
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->status, 404) << "only the API goes through the proxy";
}

}  // namespace
}  // namespace leap::test
