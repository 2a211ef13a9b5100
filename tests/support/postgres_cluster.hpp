#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

#include "support/child_process.hpp"
#include "support/temp_dir.hpp"

namespace leap::test {

/// A throwaway PostgreSQL server: a fresh cluster made by initdb in a temporary
/// directory, listening on a free loopback port, stopped and removed when the object
/// goes. Run as root, the server runs as the user "nobody", since PostgreSQL refuses root.
class PostgresCluster final {
public:
    /// Makes and starts the cluster. Throws std::runtime_error (with the server's log)
    /// when PostgreSQL is missing or does not start.
    PostgresCluster();
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    /// A new empty database; answers its postgresql:// address.
    std::string createDatabase();

    /// One cluster for the whole test program, started on first use.
    static PostgresCluster& shared();

    /// Restarts the server as an operator would (fast shutdown: every connection is ended),
    /// on the same port; returns once it accepts connections again.
    void restart();
    /// Stops every process of the server (SIGSTOP), as a host that froze would: sockets
    /// stay open and nothing answers. resume() (or the end of the object) lets it go on.
    void stall();
    void resume();

    int port() const { return port_; }

private:
    std::string adminUrl() const;
    /// The server's processes: the postmaster and its children.
    std::vector<pid_t> processes() const;
    void signalAll(int signal) const;
    std::string serverOptions() const;

    TempDir dir_;
    std::filesystem::path bin_;
    std::filesystem::path data_;
    int port_ = 0;
    int databases_ = 0;
    bool running_ = false;
    bool stalled_ = false;
};

}  // namespace leap::test
