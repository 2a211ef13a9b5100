#include "cloud/http/cloud_server.hpp"

#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "cloud/http/http_replies.hpp"

namespace leap::cloud {

namespace {

constexpr time_t kSocketTimeoutSeconds = 5;
/// Connections the kernel may hold ready before they are accepted.
constexpr int kListenBacklog = 1024;
constexpr std::size_t kRequestsPerConnection = 1000;

using Handler = httplib::Server::Handler;

/// Wraps a handler so that its answer tells how long the server worked on it.
template <typename Work>
Handler timed(Work work) {
    return [work](const httplib::Request& request, httplib::Response& response) {
        const auto start = std::chrono::steady_clock::now();
        work(request, response);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        char timing[48];
        std::snprintf(timing, sizeof timing, "app;dur=%.3f", ms);
        response.set_header("Server-Timing", timing);
    };
}

const char* reasonFor(int status) {
    switch (status) {
        case 400:
            return "bad request";
        case 404:
            return "no such endpoint";
        case 405:
            return "method not allowed";
        case 413:
            return "the request body is too large";
        case 414:
            return "the request address is too long";
        default:
            return "the request failed";
    }
}

}  // namespace

CloudServer::CloudServer(CloudStore& store, ServiceSettings settings)
    : settings_(std::move(settings)),
      context_(store, settings_),
      perAddress_(settings_.perAddress),
      accounts_(context_),
      db_(context_),
      leaderboard_(context_),
      messages_(context_) {
    const int threads = settings_.threads;
    http_.new_task_queue = [threads] {
        return new httplib::ThreadPool(static_cast<std::size_t>(threads));
    };
    // Headers and body go out in separate writes; without this each answer would wait
    // for the client's delayed acknowledgement.
    http_.set_tcp_nodelay(true);
    http_.set_socket_options([this](socket_t socket) {
        httplib::default_socket_options(socket);
        listenSocket_ = socket;
    });
    http_.set_payload_max_length(settings_.maxBodyBytes);
    http_.set_read_timeout(kSocketTimeoutSeconds);
    http_.set_write_timeout(kSocketTimeoutSeconds);
    http_.set_keep_alive_timeout(kSocketTimeoutSeconds);
    http_.set_keep_alive_max_count(kRequestsPerConnection);
    installRoutes();
}

void CloudServer::installRoutes() {
    http_.set_pre_routing_handler(
        [this](const httplib::Request& request, httplib::Response& response) {
            if (const auto wait = perAddress_.take(request.remote_addr)) {
                sendTooMany(response, *wait);
                // Answered before its body was read: the body must not be taken for the
                // connection's next request.
                response.set_header("Connection", "close");
                return httplib::Server::HandlerResponse::Handled;
            }
            return httplib::Server::HandlerResponse::Unhandled;
        });
    http_.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty()) {
            sendError(response, response.status, reasonFor(response.status));
        }
    });
    http_.set_exception_handler([](const httplib::Request& request, httplib::Response& response,
                                   const std::exception_ptr& e) {
        try {
            std::rethrow_exception(e);
        } catch (const StoreError& error) {
            std::fprintf(stderr, "cloud: %s %s: %s\n", request.method.c_str(), request.path.c_str(),
                         error.what());
            sendError(response, 503, "the store is unavailable; try again later");
            response.set_header("Retry-After", std::to_string(kStoreRetryAfterSeconds));
        } catch (const std::exception& error) {
            std::fprintf(stderr, "cloud: %s %s failed: %s\n", request.method.c_str(),
                         request.path.c_str(), error.what());
            sendError(response, 500, "internal error");
        }
    });

    http_.Get("/v1/health", timed([](const httplib::Request&, httplib::Response& response) {
                  sendJson(response, 200, {{"status", "ok"}, {"service", "leapling-cloud"}});
              }));
    http_.Get("/v1/ready", timed([this](const httplib::Request&, httplib::Response& response) {
                  context_.store.checkWritable();
                  sendJson(response, 200, {{"status", "ready"}, {"service", "leapling-cloud"}});
              }));
    http_.Post("/v1/account/signin", timed([this](const auto& request, auto& response) {
                   accounts_.signIn(request, response);
               }));
    http_.Post("/v1/auth/exchange", timed([this](const auto& request, auto& response) {
                   accounts_.exchange(request, response);
               }));
    http_.Put("/v1/account/name", timed([this](const auto& request, auto& response) {
                  accounts_.rename(request, response);
              }));
    http_.Get(R"(/v1/db/([\s\S]*))", timed([this](const auto& request, auto& response) {
                  db_.read(request.matches[1].str(), request, response);
              }));
    http_.Put(R"(/v1/db/([\s\S]*))", timed([this](const auto& request, auto& response) {
                  db_.write(request.matches[1].str(), request, response);
              }));
    http_.Get("/v1/leaderboard", timed([this](const auto& request, auto& response) {
                  leaderboard_.read(request, response);
              }));
    http_.Get("/v1/messages", timed([this](const auto& request, auto& response) {
                  messages_.poll(request, response);
              }));
}

bool CloudServer::bind() {
    if (settings_.port == 0) {
        port_ = http_.bind_to_any_port(settings_.host);
    } else if (http_.bind_to_port(settings_.host, settings_.port)) {
        port_ = settings_.port;
    }
    if (port_ <= 0) {
        return false;
    }
    // The library listens with a backlog of 5: a burst of new clients (64 games signing in
    // at once) would overflow it, and each refused handshake costs its client a second.
    // Listening again on the bound socket raises the backlog.
    if (listenSocket_ >= 0 && ::listen(listenSocket_, kListenBacklog) != 0) {
        std::fprintf(stderr, "cloud: cannot raise the listen backlog: %s\n", std::strerror(errno));
    }
    return true;
}

void CloudServer::run() {
    http_.listen_after_bind();
}

void CloudServer::stop() {
    http_.stop();
}

void CloudServer::serve(httplib::Stream& connection) {
    bool closed = false;
    for (std::size_t served = 0; !closed && served < kRequestsPerConnection; ++served) {
        if (!http_.process_request(connection, false, closed, nullptr)) {
            return;
        }
    }
}

}  // namespace leap::cloud
