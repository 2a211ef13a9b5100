#pragma once

#include <functional>
#include <memory>

#include "app/app_options.hpp"
#include "platform/engine/world.hpp"
#include "platform/services/clock.hpp"
#include "platform/storage/sqlite_store.hpp"

namespace leap {

/// One running game: the world with its services (the saved data of the data directory,
/// the analytics file, the game's purchase store with its record in the data directory, the
/// house ad network, the device clock, the cloud service the options name) and its scenes,
/// started
/// at scene 0 (the splash), or at scene 1 when a level is asked for. Drivers (headless,
/// desktop, scripted) step it frame by frame; a headless window is 540x960 pixels.
class GameSession final {
public:
    /// Length of one headless frame, in real seconds.
    static constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;
    static constexpr int kHeadlessWidth = 540;
    static constexpr int kHeadlessHeight = 960;
    /// The purchase store's receipts and pending purchases, in the data directory.
    static constexpr const char* kPurchaseLedgerFile = "purchases.json";

    /// Opens the data directory and starts scene 0 (or the level asked for). `prepare`, when
    /// given, runs on the new world before any scene is built (a window driver opens there,
    /// so the art is drawn for the window's real size). `clock` is the device clock; null
    /// is the real one.
    explicit GameSession(const AppOptions& options, const std::function<void(World&)>& prepare = {},
                         std::shared_ptr<const Clock> clock = nullptr);
    /// Ends the world, then waits until every saved value is on disk: the quit path.
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    World& world() { return *world_; }
    /// The saved data of the data directory.
    const KeyValueStore& store() const { return *store_; }
    /// Runs one frame of `realSeconds`.
    void step(float realSeconds) { world_->step(realSeconds); }
    /// Runs one headless frame, then waits until the cloud service has answered the
    /// requests made so far: frames run faster than real time, and so each answer still
    /// comes in the frame after its request, as on a device, and a run plays the same every
    /// time. A service that leaves requests unanswered for a minute is no longer waited for.
    void stepHeadless();

private:
    std::shared_ptr<SqliteStore> store_;
    bool cloudGivenUp_ = false;
    /// This session words a missing cloud service in the log, and stops when it ends.
    bool wordsMissingCloud_ = false;
    std::unique_ptr<World> world_;
};

}  // namespace leap
