#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace leap {

/// What the purchase store answers to a purchase the player confirmed.
enum class PurchaseOutcome { Complete, Fail, Cancel };

/// How the game's own purchase store behaves, so that every purchase path can be played:
/// how long it takes to start (or whether it ever does), how long a confirmed purchase
/// takes, and whether purchases complete, fail or are cancelled. Real seconds.
struct PurchaseStoreSettings {
    /// From `initialize` to a started store; empty: it never starts.
    std::optional<float> initializeSeconds = 0.5f;
    /// From the player's confirmation to the store's answer.
    float purchaseSeconds = 1.0f;
    PurchaseOutcome outcome = PurchaseOutcome::Complete;
};

/// Applies the `--store` option's text to `settings`: comma-separated items, each a mode
/// ("never-ready", "fail", "cancel") or a setting ("init=SECONDS", "latency=SECONDS").
/// Returns an empty text, or what is wrong with it.
std::string applyStoreOption(std::string_view option, PurchaseStoreSettings& settings);

}  // namespace leap
