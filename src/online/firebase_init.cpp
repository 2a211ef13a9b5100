/*
 * Runs one endless routine that watches the account's registration token and, while there is one,
 * fetches messages and logs their senders. The token is looked at on each pass, whereas fetches
 * are spaced by a deadline that the same loop keeps.
 */
#include "online/firebase_init.hpp"

#include "core/services.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/time.hpp"
#include "platform/engine/world.hpp"
#include "platform/services/task_wait.hpp"

namespace leap {

namespace {

/// Real seconds between two looks at the account's registration token.
constexpr float kTokenCheckSeconds = 1.0f;

}  // namespace

void FirebaseInit::start() {
    startRoutine(listen());
}

Routine FirebaseInit::listen() {
    CloudClient& client = world().system<Services>().cloudClient();
    double pollAt = 0.0;
    for (;;) {
        co_await waitForSecondsRealtime(kTokenCheckSeconds);
        const std::string token = client.registrationToken();
        if (token != registrationToken_) {
            registrationToken_ = token;
            // A deadline of 0 lets a new token fetch in this same pass instead of waiting out the
            // old interval.
            pollAt = 0.0;
            if (!token.empty()) {
                logDebug("Received Registration Token: ");
            }
        }
        if (token.empty() || time().unscaledTime() < pollAt) {
            continue;
        }
        // Set before the request, so a failed fetch also waits the full interval before the next.
        pollAt = time().unscaledTime() + pollSeconds;
        const Task<std::vector<CloudMessage>> request = client.receiveMessages();
        co_await untilCompleted(request);
        if (request.isFaulted()) {
            logDebug(request.error());
        }
        if (request.isDone()) {
            for (const CloudMessage& message : request.result()) {
                logDebug("Received a new message from: " + message.from);
            }
        }
    }
}

}  // namespace leap
