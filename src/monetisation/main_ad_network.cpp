/*
 * Holds the pointer behind mainAdNetwork(), which starts at the built-in network and so is valid
 * from the first call.
 */
#include "monetisation/main_ad_network.hpp"

#include "platform/engine/game_object.hpp"

namespace leap {
namespace {

NoAdNetwork& builtIn() {
    static NoAdNetwork network;
    return network;
}

MainAdNetwork*& installed() {
    static MainAdNetwork* network = &builtIn();
    return network;
}

}  // namespace

bool MainAdNetwork::isAdLoadingScreenShowing() const {
    // The reference is tested first, so a network without a loading screen answers false.
    return AdLoadingScreen && AdLoadingScreen->activeInHierarchy();
}

MainAdNetwork& mainAdNetwork() {
    return *installed();
}

void useMainAdNetwork(MainAdNetwork& network) {
    installed() = &network;
}

void useNoAdNetwork() {
    installed() = &builtIn();
}

}  // namespace leap
