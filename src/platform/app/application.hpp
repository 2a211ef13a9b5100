#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/world_system.hpp"

namespace leap {

/// The running application as the game sees it: the platform it runs on, quitting,
/// opening web and store addresses, and going to the background and back.
class Application final : public WorldSystem {
public:
    enum class Platform { Desktop, Headless };
    /// Opens an address outside the game; returns false when it could not be started.
    using UrlOpener = std::function<bool(const std::string& url)>;

    explicit Application(World& world) : WorldSystem(world) {}

    Platform platform() const { return platform_; }
    void setPlatform(Platform platform) { platform_ = platform; }

    /// Asks the driver to end the game after this frame.
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    /// Opens `url` in the platform's browser or store app. Only http and https addresses
    /// are opened; anything else is refused and logged.
    void openURL(const std::string& url);
    /// Replaces how addresses are opened (the default starts xdg-open without a shell).
    void setUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }
    /// Every address opened so far, for tests.
    const std::vector<std::string>& openedUrls() const { return opened_; }

    /// Listeners told `true` when the game goes to the background and `false` when it
    /// comes back. Drivers call `setInBackground`. The number returned takes the listener
    /// off again with `removePauseListener`, for a listener that ends before the game.
    int addPauseListener(std::function<void(bool paused)> listener);
    void removePauseListener(int listenerId);
    void setInBackground(bool inBackground);
    bool inBackground() const { return inBackground_; }

private:
    Platform platform_ = Platform::Headless;
    bool quitRequested_ = false;
    bool inBackground_ = false;
    UrlOpener opener_;
    std::vector<std::string> opened_;
    struct PauseListener {
        int id = 0;
        std::function<void(bool)> listener;
    };
    std::vector<PauseListener> pauseListeners_;
    int nextPauseListenerId_ = 0;
};

/// Starts the desktop's opener for `url` as a child process, with no shell in between.
bool openWithXdgOpen(const std::string& url);

}  // namespace leap
