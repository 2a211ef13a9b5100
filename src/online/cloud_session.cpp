/*
 * Switches the current cloud session between an installed one and the built-in signed-out one.
 */
#include "online/cloud_session.hpp"

#include "core/wallet.hpp"

namespace leap {
namespace {

SignedOutSession& builtIn() {
    static SignedOutSession session;
    return session;
}

CloudSession*& installed() {
    static CloudSession* session = &builtIn();
    return session;
}

}  // namespace

CloudSession& cloudSession() {
    return *installed();
}

void useCloudSession(CloudSession& session) {
    installed() = &session;
    // The wallet is redirected in the same step, so its pushes and the menus' calls reach one
    // session.
    useCloudProfile(session);
}

void useSignedOutSession() {
    installed() = &builtIn();
    useSignedOutCloud();
}

}  // namespace leap
