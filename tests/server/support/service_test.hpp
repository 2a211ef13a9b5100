#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "server/support/cloud_client.hpp"
#include "support/cloud_service_process.hpp"
#include "support/temp_dir.hpp"

namespace leap::test {

/// The database a test's service runs on.
enum class Backend { SQLITE, POSTGRESQL };

inline const auto kBackends = ::testing::Values(Backend::SQLITE, Backend::POSTGRESQL);

void PrintTo(Backend backend, std::ostream* out);
/// Names the instances …/SQLite and …/PostgreSQL; CTest runs the PostgreSQL ones in one
/// process, so they share one throwaway cluster.
std::string backendName(const ::testing::TestParamInfo<Backend>& info);

/// A test against the real service on a fresh, empty store of the parameter's backend:
/// a new SQLite file in a temporary directory, or a new database in the shared
/// throwaway PostgreSQL cluster.
class ServiceTest : public ::testing::TestWithParam<Backend> {
protected:
    ServiceTest();

    /// Starts the service (again) with further serve options and connects the client.
    void startService(const std::vector<std::string>& serveOptions = {});
    /// Runs `leapling-cloud admin ARGUMENTS` against the test's store.
    CommandResult admin(const std::vector<std::string>& arguments);
    /// Publishes event `id` with a closing date far ahead, so its board takes scores.
    void runEvent(int id);
    /// The options that point a command at the test's store.
    const std::vector<std::string>& storeOptions() const { return storeOptions_; }

    CloudClient& client() { return *client_; }
    CloudServiceProcess& service() { return *service_; }

private:
    TempDir dir_;
    std::vector<std::string> storeOptions_;
    std::unique_ptr<CloudServiceProcess> service_;
    std::unique_ptr<CloudClient> client_;
};

}  // namespace leap::test
