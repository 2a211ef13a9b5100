/*
 * Takes a request from its head to its logged answer. admit() names the client, the request id and
 * the route, and may refuse at once. handle() runs the route directly or on a store worker, and
 * invoke() turns exceptions into 503 or 500 and adds the timing. answered() feeds the metrics and
 * the access log. bind() comes before run(), which blocks until stop(). The API objects share one
 * ApiContext, and through it the store and the settings.
 */
#include "cloud/http/cloud_server.hpp"

#include <boost/asio/executor_work_guard.hpp>

#include <strings.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>
#include <vector>

#include "cloud/http/http_replies.hpp"

namespace leap::cloud {

namespace {

/// Requests that may wait for a store worker before more are answered 503.
constexpr std::size_t kQueuedPerWorker = 64;
/// How long answers computed during shutdown get to be written.
constexpr auto kShutdownGrace = std::chrono::milliseconds(200);
constexpr std::size_t kMaxRequestIdBytes = 64;

// Checks an id before it is taken over from a proxy: 1 to 64 letters, digits, '-', '_' or '.', so
// no space, quote or line break reaches the log or the echoed header.
bool validRequestId(std::string_view id) {
    return !id.empty() && id.size() <= kMaxRequestIdBytes &&
           std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_' || c == '.';
           });
}

TrustedProxies trustedProxiesOf(const ServiceSettings& settings) {
    TrustedProxies proxies;
    for (const std::string& block : settings.trustedProxies) {
        proxies.add(block);
    }
    return proxies;
}

std::vector<std::unique_ptr<boost::asio::io_context>> ioContexts(int threads) {
    if (threads <= 0) {
        // 1 core gives 2 threads, 8 give 8 and 64 give 16. hardware_concurrency() may return 0
        // when it cannot tell, which the clamp lifts to 2.
        threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 2, 16);
    }
    std::vector<std::unique_ptr<boost::asio::io_context>> contexts;
    contexts.reserve(static_cast<std::size_t>(threads));
    for (int i = 0; i < threads; ++i) {
        // The hint of 1 tells Asio that a single thread runs the context, which run() has to keep
        // to.
        contexts.push_back(std::make_unique<boost::asio::io_context>(1));
    }
    return contexts;
}

std::uint32_t randomPrefix() {
    // Sets the ids of one run apart from those of the next, as the request counter starts over.
    std::random_device entropy;
    return entropy();
}

}  // namespace

// Members are set up in the order the header declares them, not the order here. settings_ must
// stay first: context_ keeps a reference to it, and the others read it because the parameter has
// been moved from. With 4 worker threads the queue limit is 4 * 64 = 256.
CloudServer::CloudServer(CloudStore& store, ServiceSettings settings)
    : settings_(std::move(settings)),
      log_(settings_.logLevel),
      proxies_(trustedProxiesOf(settings_)),
      context_(store, settings_),
      perAddress_(settings_.perAddress),
      accounts_(context_),
      db_(context_),
      leaderboard_(context_),
      messages_(context_),
      workers_(settings_.threads, static_cast<std::size_t>(settings_.threads) * kQueuedPerWorker),
      connections_(settings_.connection.perAddress),
      contexts_(ioContexts(settings_.ioThreads)),
      listener_(contexts_, settings_.connection, proxies_, *this, connections_),
      requestIdPrefix_(randomPrefix()) {
    installRoutes();
}

CloudServer::~CloudServer() {
    // The listener and the contexts are declared after the pool and so are destroyed before it. A
    // job still running then would complete into a connection that is gone.
    workers_.finish();
}

// An entry holds the method, the pattern, the allowed query parameters, whether the handler uses
// the store, and the handler. An empty parameter list allows none: admit() answers /v1/health?x=1
// with 400.
void CloudServer::installRoutes() {
    using Request = const ApiRequest&;
    using Response = ApiResponse&;
    // Marked as not using the store, so handle() answers it at once even when the worker queue is
    // full.
    routes_.add({"GET", "/v1/health", {}, false, [](Request, Response response) {
                     sendJson(response, 200, {{"status", "ok"}, {"service", "leapling-cloud"}});
                 }});
    routes_.add({"GET", "/v1/ready", {}, true, [this](Request, Response response) {
                     // A StoreError from here becomes a 503 in invoke(), which tells the prober
                     // that the service is not ready.
                     context_.store.checkWritable();
                     sendJson(response, 200, {{"status", "ready"}, {"service", "leapling-cloud"}});
                 }});
    routes_.add({"GET", "/metrics", {}, false, [this](Request, Response response) {
                     response.body = metrics_.render(
                         {connections_.total(), workers_.busy(), workers_.queued()});
                     response.setHeader("Content-Type", "text/plain; version=0.0.4");
                 }});
    routes_.add(
        {"POST", "/v1/account/signin", {}, true, [this](Request request, Response response) {
             accounts_.signIn(request, response);
         }});
    routes_.add({"POST", "/v1/auth/exchange", {}, true, [this](Request request, Response response) {
                     accounts_.exchange(request, response);
                 }});
    routes_.add({"PUT", "/v1/account/name", {}, true, [this](Request request, Response response) {
                     accounts_.rename(request, response);
                 }});
    routes_.add({"GET", "/v1/db/*", {}, true, [this](Request request, Response response) {
                     db_.read(request.routeRest, request, response);
                 }});
    routes_.add({"PUT", "/v1/db/*", {}, true, [this](Request request, Response response) {
                     db_.write(request.routeRest, request, response);
                 }});
    routes_.add(
        {"GET",
         "/v1/leaderboard",
         {"by", "limit"},
         true,
         [this](Request request, Response response) { leaderboard_.read(request, response); }});
    routes_.add({"GET", "/v1/messages", {}, true, [this](Request request, Response response) {
                     messages_.poll(request, response);
                 }});
}

bool CloudServer::bind(std::string& error) {
    return listener_.bind(settings_.host, settings_.port, error);
}

void CloudServer::run() {
    using Guard = boost::asio::executor_work_guard<boost::asio::io_context::executor_type>;
    // Without a guard, a context that has no work yet would return from run() and its thread would
    // end.
    std::vector<Guard> work;
    for (const auto& context : contexts_) {
        work.push_back(boost::asio::make_work_guard(*context));
    }
    listener_.start();
    std::vector<std::thread> threads;
    // Starts at 1 because the calling thread runs context 0 itself.
    for (std::size_t i = 1; i < contexts_.size(); ++i) {
        threads.emplace_back([this, i] { contexts_[i]->run(); });
    }
    contexts_.front()->run();
    for (std::thread& thread : threads) {
        thread.join();
    }
}

// The order matters. The listener stops first, then the workers finish while the contexts still
// run, and the pause lets those contexts write the last answers. Stopping the contexts earlier
// would leave finished answers unsent. The caller is blocked for at least the 200 ms pause.
void CloudServer::stop() {
    listener_.stop();
    workers_.finish();
    std::this_thread::sleep_for(kShutdownGrace);
    for (const auto& context : contexts_) {
        context->stop();
    }
}

std::string CloudServer::newRequestId() {
    // The longest id is 8 + 1 + 16 characters and a NUL, 26 bytes. Prefix 0x1a2b and the first
    // request give "00001a2b-00000001". The atomic increment keeps ids apart when several threads
    // ask.
    char id[32];
    std::snprintf(id, sizeof id, "%08x-%08llx", requestIdPrefix_,
                  static_cast<unsigned long long>(++requestCount_));
    return id;
}

std::optional<ApiResponse> CloudServer::admit(ApiRequest& head, const std::string& peer) {
    std::string forwardedFor;
    const bool fromProxy = proxies_.trusts(peer);
    for (const auto& [name, value] : head.headers) {
        // Repeated headers are joined in their order, so "a" and "b" become "a,b". From other
        // peers the header is ignored, as a client could write anything there.
        if (fromProxy && strcasecmp(name.c_str(), "X-Forwarded-For") == 0) {
            forwardedFor += (forwardedFor.empty() ? "" : ",") + value;
        }
        if (fromProxy && strcasecmp(name.c_str(), "X-Request-Id") == 0 && validRequestId(value)) {
            head.requestId = value;
        }
    }
    head.client = proxies_.clientOf(peer, forwardedFor);
    if (head.requestId.empty()) {
        head.requestId = newRequestId();
    }
    const RouteTable::Match match = routes_.find(head.method, head.path);
    // Set before any refusal returns, so refused requests carry their metric label too.
    head.route = RouteTable::metricName(match);
    ApiResponse refusal;
    // Comes before the 404 and 405 checks, so requests for unknown paths use up the address's
    // allowance as well.
    if (const auto wait = perAddress_.take(head.client)) {
        sendTooMany(refusal, *wait);
        return refusal;
    }
    if (match.refusal == 404) {
        sendError(refusal, 404, "no such endpoint");
        return refusal;
    }
    if (match.refusal == 405) {
        refusal.setHeader("Allow", match.allow);
        sendError(refusal, 405, head.method + " is not allowed here; use " + match.allow);
        return refusal;
    }
    // match.route may be used from here on, as both refusals have returned.
    const auto& known = match.route->queryParameters;
    for (const auto& [name, value] : head.query) {
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            sendError(refusal, 400, "unknown query parameter \"" + name + "\"");
            return refusal;
        }
    }
    head.routeRest = match.rest;
    return std::nullopt;
}

void CloudServer::handle(const ApiRequest& request, Completion done) {
    // Relies on admit() having let this request through: the route is used without a null check.
    const RouteTable::Route* route = routes_.find(request.method, request.path).route;
    if (!route->usesStore) {
        done(invoke(*route, request));
        return;
    }
    // The job holds the request by reference, so the caller must keep it alive until done is
    // called. done is copied into the job, which leaves this one usable when the queue refuses it.
    if (!workers_.post([this, route, &request, done] { done(invoke(*route, request)); })) {
        ApiResponse busy;
        busy.setHeader("Retry-After", std::to_string(kStoreRetryAfterSeconds));
        sendError(busy, 503, "the service is busy; try again later");
        done(std::move(busy));
    }
}

ApiResponse CloudServer::invoke(const RouteTable::Route& route, const ApiRequest& request) {
    const auto start = std::chrono::steady_clock::now();
    ApiResponse response;
    try {
        route.handler(request, response);
    } catch (const StoreError& error) {
        log_.write(LogLevel::ERROR, "request " + request.requestId + " " + request.method + " " +
                                        std::string(request.route) + ": " + error.what());
        // Drops whatever the handler had filled in before it threw, so no half-made body or header
        // goes out.
        response = ApiResponse{};
        sendError(response, 503, "the store is unavailable; try again later");
    } catch (const std::exception& error) {
        log_.write(LogLevel::ERROR, "request " + request.requestId + " " + request.method + " " +
                                        std::string(request.route) + " failed: " + error.what());
        response = ApiResponse{};
        sendError(response, 500, "internal error");
    }
    // Covers a 503 from the catch above and one a handler set itself, but keeps a delay already
    // given.
    if (response.status == 503 && response.headerValue("Retry-After").empty()) {
        response.setHeader("Retry-After", std::to_string(kStoreRetryAfterSeconds));
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    char timing[48];
    std::snprintf(timing, sizeof timing, "app;dur=%.3f", ms);
    response.setHeader("Server-Timing", timing);
    return response;
}

void CloudServer::answered(const ApiRequest& request, int status, double milliseconds) {
    // Metrics take the route pattern and seconds (250 ms is 0.25), the log the real path and
    // milliseconds. Using paths as labels would make a new series for each player.
    metrics_.record(request.route, request.method, status, milliseconds / 1000.0);
    log_.access(
        {request.requestId, request.method, request.path, status, milliseconds, request.client});
}

}  // namespace leap::cloud
