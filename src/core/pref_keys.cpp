/*
 * Builds the saved-data keys that end in a number or an identifier by joining its text to a fixed
 * prefix. The spelling must not change, since a value already saved is found only under the exact
 * key it was written with.
 */
#include "core/pref_keys.hpp"

#include <cassert>

namespace leap::keys {

namespace {

std::string withNumber(std::string_view prefix, int number) {
    std::string key(prefix);
    key += std::to_string(number);
    return key;
}

}  // namespace

std::string characterFlag(int characterIndex) {
    // Catches a caller asking for character 0, which has no flag; with NDEBUG defined the check is
    // gone.
    assert(characterIndex >= kFirstFlaggedCharacter && characterIndex <= kLastCharacter);
    return std::to_string(characterIndex);
}

std::string adsWatched(int characterIndex) {
    return withNumber("AdsWatched", characterIndex);
}

std::string todayMission(int slot) {
    return withNumber("TodayMission", slot);
}

std::string rewardRecieved(int missionID) {
    return withNumber("RewardRecieved", missionID);
}

std::string isRewardeClaimed(int levelNumber) {
    return withNumber("IsRewardeClaimed", levelNumber);
}

std::string purchaseGrant(std::string_view transactionId) {
    return "PurchaseGrant" + std::string(transactionId);
}

}  // namespace leap::keys
