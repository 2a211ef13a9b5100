#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "online/firebase_manager.hpp"
#include "platform/engine/log.hpp"
#include "platform/services/task.hpp"
#include "support/cloud_service_process.hpp"
#include "support/game_harness.hpp"
#include "support/recording_cloud_client.hpp"
#include "support/temp_dir.hpp"

namespace leap::test {

/// The database the test's service keeps its data in.
enum class CloudStore { SQLITE, POSTGRESQL };

inline const auto kCloudStores = ::testing::Values(CloudStore::SQLITE, CloudStore::POSTGRESQL);

void PrintTo(CloudStore store, std::ostream* out);
/// Names the instances …/SQLite and …/PostgreSQL; CTest runs the PostgreSQL ones in one
/// process (game_postgresql), so they share one throwaway cluster.
std::string cloudStoreName(const ::testing::TestParamInfo<CloudStore>& info);

/// Waits in real time until `task` completes; false when `limit` passed first.
template <class T>
bool awaitTask(const Task<T>& task, std::chrono::milliseconds limit = std::chrono::seconds(15)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!task.isCompleted()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

/// One player's device: a data directory (its device key and name) and the real game
/// launched on it from the splash, talking to a real service. Each frame the game steps
/// waits until the service answered the frame's requests, so the game sees every answer
/// on the next frame, however busy the machine is.
class CloudDevice final {
public:
    /// A device of a fresh install that signs in to the service at `address`, its game made
    /// with `options` (which must start it later, from the splash).
    explicit CloudDevice(
        std::string address,
        GameHarness::Options options = GameHarness::startedLater(GameHarness::Opening::Splash));

    const std::filesystem::path& dir() const { return dir_.path(); }
    /// The requests of the latest launch.
    RecordingCloudClient& requests() { return *client_; }
    FirebaseManager& manager() { return FirebaseManager::Instance(game.world()); }

    /// Launches the game (again, on the same saved data) and plays until the main scene has
    /// made its start and every request it started has been answered, and 6 game seconds
    /// more, so the score writes that wait 5 s are in too.
    void launch();
    /// Where the next launch signs in.
    void setAddress(std::string address) { address_ = std::move(address); }
    /// Copies this device's key to `other`, as a player moving the key file would.
    void copyKeyTo(const CloudDevice& other) const;

    GameHarness game;

private:
    TempDir dir_;
    std::string address_;
    std::shared_ptr<RecordingCloudClient> client_;
};

/// A test of the game against the real leapling-cloud on a fresh, empty store of the
/// parameter's database.
class CloudGameTest : public ::testing::TestWithParam<CloudStore> {
protected:
    CloudGameTest();

    /// Starts the service again (on a new port) with further serve options.
    void restartService(const std::vector<std::string>& serveOptions);
    /// Stops the service; its address then answers nothing.
    void stopService() { service_.reset(); }
    std::string address() const;
    /// Runs `leapling-cloud admin ARGUMENTS` on the test's store; fails the test otherwise.
    std::string admin(const std::vector<std::string>& arguments);
    /// The profile of `userId` as the store holds it.
    nlohmann::json profile(const std::string& userId);
    /// Signs the device key of `dir` in outside the game and writes `values` (paths below
    /// the profile), as the player's session on another device would have; the user id.
    std::string seedProfile(const std::filesystem::path& dir,
                            const std::vector<std::pair<std::string, nlohmann::json>>& values);

    LogCapture log;

private:
    TempDir storeDir_;
    std::vector<std::string> storeOptions_;
    std::unique_ptr<CloudServiceProcess> service_;
};

}  // namespace leap::test
