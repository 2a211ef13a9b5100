/*
 * Opens web addresses outside the game and tells listeners when the game enters or leaves the
 * background. An address passes the scheme check, is recorded, and then goes to the installed
 * opener or, without one, to the desktop's opener program. A headless run without an opener stops
 * after recording.
 */
#include "platform/app/application.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include "platform/engine/log.hpp"

extern char** environ;

namespace leap {

// The address is passed as one argument without a shell, so characters such as & need no quoting.
// True means only that the process was started, not that a page opened.
bool openWithXdgOpen(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        logWarning("app: cannot start xdg-open to open " + url);
        return false;
    }
    // The opener hands the address to the desktop and exits; reap it without blocking the
    // frame for long.
    int status = 0;
    waitpid(child, &status, WNOHANG);
    return true;
}

void Application::openURL(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        logWarning("app: refusing to open an address that is not http or https: " + url);
        return;
    }
    // Recorded before the attempt, so addresses that fail to open are listed too.
    opened_.push_back(url);
    if (platform_ == Platform::Headless && !opener_) {
        logDebug("app: would open " + url);
        return;
    }
    const bool opened = opener_ ? opener_(url) : openWithXdgOpen(url);
    if (!opened) {
        logWarning("app: could not open " + url);
    }
}

int Application::addPauseListener(std::function<void(bool)> listener) {
    pauseListeners_.push_back({++nextPauseListenerId_, std::move(listener)});
    return nextPauseListenerId_;
}

void Application::removePauseListener(int listenerId) {
    std::erase_if(pauseListeners_,
                  [listenerId](const PauseListener& entry) { return entry.id == listenerId; });
}

void Application::setInBackground(bool inBackground) {
    if (inBackground == inBackground_) {
        return;
    }
    inBackground_ = inBackground;
    // A listener may add or remove listeners while it is told.
    const std::vector<PauseListener> listeners = pauseListeners_;
    // Because a copy is walked, a listener added during the round waits for the next change, and
    // one removed during it is still told this time.
    for (const PauseListener& entry : listeners) {
        entry.listener(inBackground);
    }
}

}  // namespace leap
