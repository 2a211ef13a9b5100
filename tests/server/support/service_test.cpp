/*
 * Keeps one set of store options, chosen from the test's parameter in the constructor, and passes
 * it both to the service and to each admin command, so both work on the same store. A test must
 * call startService before client() or service(), whose pointers are null until then.
 */
#include "server/support/service_test.hpp"

#include <string>

#include "support/postgres_cluster.hpp"

namespace leap::test {

void PrintTo(Backend backend, std::ostream* out) {
    *out << (backend == Backend::SQLITE ? "SQLite" : "PostgreSQL");
}

std::string backendName(const ::testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::SQLITE ? "SQLite" : "PostgreSQL";
}

ServiceTest::ServiceTest() {
    if (GetParam() == Backend::SQLITE) {
        storeOptions_ = {"--data-dir", dir_.path().string()};
    } else {
        storeOptions_ = {"--db", PostgresCluster::shared().createDatabase()};
    }
}

void ServiceTest::startService(const std::vector<std::string>& serveOptions) {
    // The client goes before the service it talks to, and the old service ends before a new one
    // opens the same store.
    client_.reset();
    service_.reset();
    service_ = std::make_unique<CloudServiceProcess>(storeOptions_, serveOptions);
    client_ = std::make_unique<CloudClient>(service_->port());
}

CommandResult ServiceTest::admin(const std::vector<std::string>& arguments) {
    std::vector<std::string> all{"admin"};
    all.insert(all.end(), storeOptions_.begin(), storeOptions_.end());
    all.insert(all.end(), arguments.begin(), arguments.end());
    return runCloudCommand(all);
}

void ServiceTest::runEvent(int id) {
    const CommandResult result =
        admin({"event", "set", "--id", std::to_string(id), "--closes", "12/31/2099 23:59:59"});
    // A failure here leaves only this helper; the calling test runs on.
    ASSERT_EQ(result.exitCode, 0) << result.err;
}

}  // namespace leap::test
