#pragma once

#include <array>

namespace leap {

/// What the purchase listener learned from the purchase store at launch: whether the store
/// answered in time, and which permanent products (0 remove ads, 1 all players, 2 super
/// offer) the player owns.
class InappState {
public:
    InappState() = default;
    InappState(const InappState&) = delete;
    InappState& operator=(const InappState&) = delete;
    virtual ~InappState() = default;

    std::array<bool, 3> nonConsumableItemsUnlocked{};
    bool isInappsDataLoaded = false;
};

/// The state of a game that has no purchase store yet: there is nothing to wait for, so the
/// store data counts as loaded, and nothing is owned.
class NoPurchaseStore final : public InappState {
public:
    NoPurchaseStore() { isInappsDataLoaded = true; }
};

/// The installed state; the built-in one without a store until another is installed.
InappState& inappState();
/// Sends later reads to `state`, which the caller keeps alive until it installs another
/// one or calls `useNoPurchaseStore`.
void useInappState(InappState& state);
/// Back to the built-in state without a store.
void useNoPurchaseStore();

}  // namespace leap
