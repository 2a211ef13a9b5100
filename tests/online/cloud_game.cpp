/*
 * Runs the game against a real cloud service process over loopback HTTP. CloudDevice gives its
 * game a recording client and holds up each frame until that client is idle, while CloudGameTest
 * owns the service and its store. The same store options go to the service and to the admin
 * commands, so both work on the same data. A restart changes the port, so a device made earlier
 * needs the new address before its next launch.
 */
#include "online/cloud_game.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/services/device_account.hpp"
#include "platform/services/http_cloud_client.hpp"
#include "support/postgres_cluster.hpp"

namespace leap::test {

void PrintTo(CloudStore store, std::ostream* out) {
    *out << (store == CloudStore::SQLITE ? "SQLite" : "PostgreSQL");
}

std::string cloudStoreName(const ::testing::TestParamInfo<CloudStore>& info) {
    return info.param == CloudStore::SQLITE ? "SQLite" : "PostgreSQL";
}

// The callbacks are set once the harness exists, so the options must not start the game in its
// constructor. Both hold `this`, so a device has to stay where it was built.
CloudDevice::CloudDevice(std::string address, GameHarness::Options options)
    : game(std::move(options)), address_(std::move(address)) {
    // Runs anew for each client the game asks for: the address is read at that moment, and the
    // record of requests starts empty. The directory stays the same, and with it the device key.
    game.makeCloudClient = [this] {
        CloudServiceSettings settings;
        settings.address = address_;
        client_ = std::make_shared<RecordingCloudClient>(
            std::make_shared<HttpCloudClient>(settings, dir_.path()));
        return client_;
    };
    game.afterEachFrame = [this] {
        if (client_ && !client_->waitUntilIdle()) {
            throw std::runtime_error("the cloud service left a request unanswered for 15 s:" +
                                     client_->describe());
        }
    };
}

void CloudDevice::launch() {
    game.start();
    // client_ is null until the game has asked for a client, so it is looked at last.
    const bool started = game.frameUntil(
        [this] {
            return game.world().scenes().activeSceneIndex() == 1 &&
                   MenuHandler::Instance(game.world()) && client_->idle();
        },
        3000);
    ASSERT_TRUE(started) << "the main scene did not come";
    ASSERT_TRUE(game.gameSeconds(6.0));
}

void CloudDevice::copyKeyTo(const CloudDevice& other) const {
    // Without overwrite_existing the copy would throw when the other device already has a key.
    std::filesystem::copy_file(dir() / DeviceAccount::kKeyFile,
                               other.dir() / DeviceAccount::kKeyFile,
                               std::filesystem::copy_options::overwrite_existing);
}

CloudGameTest::CloudGameTest() {
    if (GetParam() == CloudStore::SQLITE) {
        storeOptions_ = {"--data-dir", storeDir_.path().string()};
    } else {
        // Each test gets a database of its own in the shared cluster. The options have to be set
        // before the service starts, which reads them.
        storeOptions_ = {"--db", PostgresCluster::shared().createDatabase()};
    }
    restartService({});
}

void CloudGameTest::restartService(const std::vector<std::string>& serveOptions) {
    // The old process has to go first: the assignment below would start the new one while the old
    // still had the store open.
    service_.reset();
    // Every device of a test comes from the loopback address, where on the road each has
    // one of its own: the limits per address are raised to match, unless a test sets its own.
    std::vector<std::string> options = serveOptions;
    // Looks for the flag as an argument of its own. With {"--rate-per-address", "5:5"} that limit
    // stays and just the accounts default is added.
    if (std::find(options.begin(), options.end(), "--rate-per-address") == options.end()) {
        options.insert(options.end(), {"--rate-per-address", "2000:10000"});
    }
    if (std::find(options.begin(), options.end(), "--accounts-per-address") == options.end()) {
        options.insert(options.end(), {"--accounts-per-address", "1000000:10000"});
    }
    service_ = std::make_unique<CloudServiceProcess>(storeOptions_, options);
}

std::string CloudGameTest::address() const {
    // Needs a running service, so take the address before stopService().
    return "http://127.0.0.1:" + std::to_string(service_->port());
}

std::string CloudGameTest::admin(const std::vector<std::string>& arguments) {
    std::vector<std::string> all{"admin"};
    all.insert(all.end(), storeOptions_.begin(), storeOptions_.end());
    all.insert(all.end(), arguments.begin(), arguments.end());
    const CommandResult result = runCloudCommand(all);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return result.out;
}

nlohmann::json CloudGameTest::profile(const std::string& userId) {
    const std::string shown = admin({"user", "show", userId});
    // The JSON follows other text, so the search wants a brace at the start of a line; + 1 then
    // skips the newline.
    const std::size_t json = shown.find("\n{");
    if (json == std::string::npos) {
        ADD_FAILURE() << "no profile in: " << shown;
        return nullptr;
    }
    return nlohmann::json::parse(shown.substr(json + 1));
}

std::string CloudGameTest::seedProfile(
    const std::filesystem::path& dir,
    const std::vector<std::pair<std::string, nlohmann::json>>& values) {
    CloudServiceSettings settings;
    settings.address = address();
    HttpCloudClient client(settings, dir);
    const Task<std::string> code = client.authenticate();
    // A completed task may still have failed, hence the second check. The explicit return follows
    // because EXPECT does not stop the function.
    EXPECT_TRUE(awaitTask(code) && code.isDone()) << code.error();
    if (!code.isDone()) {
        return "";
    }
    const Task<CloudUser> session = client.signInWithCode(code.result());
    EXPECT_TRUE(awaitTask(session) && session.isDone()) << session.error();
    if (!session.isDone()) {
        return "";
    }
    std::string userId = session.result().userId;
    const std::string profilePath = "users/" + userId + "/";
    for (const auto& [path, value] : values) {
        // Writes go one at a time, in the order given. A failed one is reported and the rest are
        // still tried.
        const Task<> write = client.write(profilePath + path, value);
        EXPECT_TRUE(awaitTask(write) && write.isDone()) << path << ": " << write.error();
    }
    return userId;
}

}  // namespace leap::test
