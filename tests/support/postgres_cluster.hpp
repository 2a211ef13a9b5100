#pragma once

#include <filesystem>
#include <memory>
#include <string>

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

    int port() const { return port_; }

private:
    std::string adminUrl() const;

    TempDir dir_;
    std::filesystem::path bin_;
    std::filesystem::path data_;
    int port_ = 0;
    int databases_ = 0;
    bool running_ = false;
};

}  // namespace leap::test
