#pragma once

#include <httplib.h>

#include <memory>
#include <string>
#include <vector>

#include "support/cloud_service_process.hpp"
#include "support/temp_dir.hpp"

namespace leap::bench {

enum class Backend { SQLITE, POSTGRESQL };

/// A fresh store of a backend (a SQLite file in a temporary directory, or a database of a
/// throwaway PostgreSQL cluster) and a real leapling-cloud serving it, its rate limits
/// lifted so that the load of the benchmark is measured, not refused.
class BenchService final {
public:
    explicit BenchService(Backend backend);

    /// Runs `leapling-cloud admin ...` on the store; throws when it fails.
    void admin(const std::vector<std::string>& arguments) const;
    /// Starts serving (after any admin commands that prepare the store).
    void serve();

    int port() const { return process_->port(); }
    /// The options that point a command at the store ("--data-dir DIR" or "--db URL").
    const std::vector<std::string>& storeOptions() const { return storeOptions_; }

private:
    test::TempDir dir_;
    std::vector<std::string> storeOptions_;
    std::unique_ptr<test::CloudServiceProcess> process_;
};

/// A keep-alive client of the service, as the game holds one.
std::unique_ptr<httplib::Client> connect(int port);

/// A signed-in player.
struct BenchPlayer {
    std::string uid;
    std::string token;
};

/// Both steps of sign-in; throws when either is refused.
BenchPlayer signIn(httplib::Client& client, const std::string& deviceKey,
                   const std::string& displayName);

/// Headers with the player's bearer token.
httplib::Headers bearer(const BenchPlayer& player);

/// The server's own time for an answer, from its Server-Timing header, in milliseconds.
double serverMilliseconds(const httplib::Response& response);

/// The p-th percentile (0 to 100) of the samples; sorts them.
double percentile(std::vector<double>& samples, double p);

/// The database a raw commit benchmark uses: the PostgreSQL cluster's new database.
std::string freshPostgresDatabase();

}  // namespace leap::bench
