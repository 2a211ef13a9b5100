/*
 * Keeps one pointer to the installed ad switches, which starts at a built-in offline object so
 * that reads work before anything has been installed.
 */
#include "online/remote_ad_switches.hpp"

namespace leap {
namespace {

OfflineAdSwitches& offlineSwitches() {
    static OfflineAdSwitches switches;
    return switches;
}

RemoteAdSwitches*& installed() {
    static RemoteAdSwitches* switches = &offlineSwitches();
    return switches;
}

}  // namespace

RemoteAdSwitches& remoteAdSwitches() {
    return *installed();
}

void useRemoteAdSwitches(RemoteAdSwitches& switches) {
    installed() = &switches;
}

void useOfflineAdSwitches() {
    installed() = &offlineSwitches();
}

}  // namespace leap
