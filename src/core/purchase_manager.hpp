#pragma once

#include <array>

namespace leap {

/// The purchases as the rest of the game reaches them (`Services::purchases`): whether the
/// purchase store answered in time at launch, and which permanent products (0 remove ads,
/// 1 all players, 2 super offer) the player owns. Frame-loop thread only.
class PurchaseManager {
public:
    PurchaseManager() = default;
    PurchaseManager(const PurchaseManager&) = delete;
    PurchaseManager& operator=(const PurchaseManager&) = delete;
    virtual ~PurchaseManager() = default;

    std::array<bool, 3> nonConsumableItemsUnlocked{};
    bool isInappsDataLoaded = false;
};

/// The purchases of a game without a purchase store: there is nothing to wait for, so the
/// store data counts as loaded, and nothing is owned.
class OfflinePurchaseManager final : public PurchaseManager {
public:
    OfflinePurchaseManager() { isInappsDataLoaded = true; }
};

}  // namespace leap
