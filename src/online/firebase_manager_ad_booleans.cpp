#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>

#include "online/cloud_value.hpp"
#include "online/firebase_manager.hpp"
#include "platform/services/task_wait.hpp"

// The remote on/off switch of every ad placement, read from the shared nodes of the
// switch table ("InterstitialAdBooleans", "NativeAdBooleans").
namespace leap {

void FirebaseManager::updateAdBooleans() {
    for (std::size_t i = 0; i < kRemoteSwitches.size(); ++i) {
        startRoutine(adBooleanRoutine(kRemoteSwitches[i], kRemoteSwitchFields[i]));
    }
}

Routine FirebaseManager::adBooleanRoutine(RemoteSwitch row, bool CloudManager::*field) {
    const std::string_view key = row.key;
    // Refreshes come with almost every screen; a read still under way brings the value
    // this one would, so it is not asked for twice.
    if (std::find(switchReadsUnderWay_.begin(), switchReadsUnderWay_.end(), key) !=
        switchReadsUnderWay_.end()) {
        co_return;
    }
    switchReadsUnderWay_.push_back(key);
    // Also when the routine is ended before the answer comes.
    const struct Answered {
        std::vector<std::string_view>& underWay;
        std::string_view key;
        ~Answered() { std::erase(underWay, key); }
    } answered{switchReadsUnderWay_, key};
    const Task<nlohmann::json> request = dbreference.child(row.node).child(key).getValue();
    co_await untilCompleted(request);
    const nlohmann::json* value = fetched(request);
    const auto text = value ? cloudValueText(*value) : std::nullopt;
    const auto number = text ? parseCloudInteger(*text) : std::nullopt;
    if (number == 1) {
        this->*field = true;
    } else if (number == 0) {
        this->*field = false;
    }
}

}  // namespace leap
