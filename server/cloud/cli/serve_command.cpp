#include "cloud/cli/serve_command.hpp"

#include <pthread.h>
#include <systemd/sd-daemon.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <thread>

#include "cloud/http/cloud_server.hpp"

namespace leap::cloud {

namespace {

/// A whole number from `smallest` to `largest`, or nothing.
std::optional<long long> parseCount(const std::string& text, long long smallest,
                                    long long largest) {
    if (text.empty() || text.size() > 12) {
        return std::nullopt;
    }
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    if (value < smallest || value > largest) {
        return std::nullopt;
    }
    return value;
}

/// "RATE:BURST" requests per second and at once, both whole numbers of at least 1.
std::optional<RateLimit> parseRate(const std::string& text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) {
        return std::nullopt;
    }
    const auto rate = parseCount(text.substr(0, colon), 1, 1000000);
    const auto burst = parseCount(text.substr(colon + 1), 1, 1000000);
    if (!rate || !burst) {
        return std::nullopt;
    }
    return RateLimit{static_cast<double>(*rate), static_cast<double>(*burst)};
}

/// "HOST:PORT" or "[IPV6]:PORT".
bool parseListen(const std::string& text, ServiceSettings& settings) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) {
        return false;
    }
    std::string host = text.substr(0, colon);
    if (host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    const auto port = parseCount(text.substr(colon + 1), 0, 65535);
    if (host.empty() || !port) {
        return false;
    }
    settings.host = host;
    settings.port = static_cast<int>(*port);
    return true;
}

}  // namespace

ServiceSettings parseServeSettings(CommandArguments& arguments, std::string& error) {
    ServiceSettings settings;
    if (const auto listen = arguments.takeOption("--listen");
        listen && !parseListen(*listen, settings)) {
        error = "--listen must be HOST:PORT, for example 127.0.0.1:8787";
    }
    struct Count {
        const char* option;
        long long smallest;
        long long largest;
        std::function<void(long long)> apply;
    };
    const Count counts[] = {
        {"--threads", 1, 1024, [&](long long n) { settings.threads = static_cast<int>(n); }},
        {"--session-ttl", 1, 10LL * 365 * 24 * 3600,
         [&](long long n) { settings.sessionTtlSeconds = n; }},
        {"--code-ttl", 1, 3600, [&](long long n) { settings.codeTtlSeconds = n; }},
        {"--max-body", 256, 1 << 20,
         [&](long long n) { settings.connection.maxBodyBytes = static_cast<std::size_t>(n); }},
        {"--io-threads", 1, 64, [&](long long n) { settings.ioThreads = static_cast<int>(n); }},
        {"--connections-per-address", 1, 1000000,
         [&](long long n) { settings.connection.perAddress = static_cast<std::size_t>(n); }},
        {"--header-timeout", 1, 3600,
         [&](long long n) { settings.connection.headerSeconds = static_cast<int>(n); }},
        {"--body-timeout", 1, 3600,
         [&](long long n) { settings.connection.bodySeconds = static_cast<int>(n); }},
        {"--idle-timeout", 1, 86400,
         [&](long long n) { settings.connection.idleSeconds = static_cast<int>(n); }},
        {"--db-connections", 1, 1000,
         [&](long long n) { settings.databaseConnections = static_cast<std::size_t>(n); }},
        {"--db-timeout", 1, 300, [&](long long n) { settings.databaseTimeoutSeconds = n; }},
    };
    for (const Count& count : counts) {
        const auto text = arguments.takeOption(count.option);
        if (!text) {
            continue;
        }
        const auto value = parseCount(*text, count.smallest, count.largest);
        if (!value) {
            error = std::string(count.option) + " must be a whole number from " +
                    std::to_string(count.smallest) + " to " + std::to_string(count.largest);
            continue;
        }
        count.apply(*value);
    }
    for (const auto& [option, limit] : {std::pair{"--rate-per-token", &settings.perToken},
                                        std::pair{"--rate-per-address", &settings.perAddress}}) {
        const auto text = arguments.takeOption(option);
        if (!text) {
            continue;
        }
        const auto rate = parseRate(*text);
        if (!rate) {
            error = std::string(option) + " must be RATE:BURST, for example 50:200";
            continue;
        }
        *limit = *rate;
    }
    if (const auto text = arguments.takeOption("--accounts-per-address")) {
        const auto rate = parseRate(*text);
        if (rate) {
            settings.newAccountsPerAddress = RateLimit{rate->perSecond / 3600, rate->burst};
        } else {
            error = "--accounts-per-address must be PER_HOUR:BURST, for example 60:20";
        }
    }
    while (const auto block = arguments.takeOption("--trusted-proxy")) {
        if (!TrustedProxies().add(*block)) {
            error = "--trusted-proxy must be ADDRESS/BITS, for example 10.0.0.0/8, not " + *block;
            break;
        }
        settings.trustedProxies.push_back(*block);
    }
    if (const auto level = arguments.takeOption("--log-level")) {
        if (const auto parsed = parseLogLevel(*level)) {
            settings.logLevel = *parsed;
        } else {
            error = "--log-level must be error, warn, info or debug";
        }
    }
    if (error.empty() && !arguments.error.empty()) {
        error = arguments.error;
    }
    return settings;
}

int runServe(CommandArguments& arguments) {
    std::string error;
    const ServiceSettings settings = parseServeSettings(arguments, error);
    if (!error.empty()) {
        return usageError(error);
    }
    if (!arguments.words.empty()) {
        return usageError("serve: unknown option " + arguments.words.front());
    }
    // Every thread started from here on leaves SIGINT and SIGTERM to the waiter below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::unique_ptr<CloudStore> store;
    try {
        arguments.store.postgresConnections = settings.databaseConnections;
        arguments.store.postgresTimeout = std::chrono::seconds(settings.databaseTimeoutSeconds);
        store = openStore(arguments.store);
    } catch (const StoreError& failure) {
        std::fprintf(stderr, "leapling-cloud: %s\n", failure.what());
        return kExitFailed;
    }
    CloudServer server(*store, settings);
    if (std::string reason; !server.bind(reason)) {
        std::fprintf(stderr, "leapling-cloud: cannot listen on %s:%d: %s\n", settings.host.c_str(),
                     settings.port, reason.c_str());
        return kExitFailed;
    }
    const bool ipv6 = settings.host.find(':') != std::string::npos;
    std::printf("leapling-cloud: listening on http://%s%s%s:%d (%s)\n", ipv6 ? "[" : "",
                settings.host.c_str(), ipv6 ? "]" : "", server.port(),
                arguments.store.describe().c_str());
    std::fflush(stdout);
    // Under systemd (Type=notify) the unit counts as started from here; elsewhere a no-op.
    sd_notify(0, "READY=1");

    // stop() before run() makes run() return at once, so an early signal is not lost.
    std::thread waiter([&server, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        sd_notify(0, "STOPPING=1");
        server.stop();
    });
    server.run();
    waiter.join();
    std::printf("leapling-cloud: stopped\n");
    return kExitOk;
}

}  // namespace leap::cloud
