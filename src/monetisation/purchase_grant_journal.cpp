#include "monetisation/purchase_grant_journal.hpp"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include "core/pref_keys.hpp"
#include "platform/engine/log.hpp"
#include "platform/storage/key_value_store.hpp"

namespace leap {
namespace {

constexpr std::string_view kGranting = "granting:";
constexpr std::string_view kGranted = "granted";

/// The balance a "granting:" marker recorded, if it holds one.
std::optional<std::int32_t> balanceBefore(std::string_view marker) {
    if (!marker.starts_with(kGranting)) {
        return std::nullopt;
    }
    marker.remove_prefix(kGranting.size());
    std::int32_t value = 0;
    const char* end = marker.data() + marker.size();
    const auto [stop, problem] = std::from_chars(marker.data(), end, value);
    if (marker.empty() || problem != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

/// Marks the grant finished and waits until the marker, and with it the grant written
/// before it, is on disk: only then may the store forget the purchase.
PurchaseGrantResult finish(KeyValueStore& store, const std::string& key, bool grantedNow) {
    if (!store.setText(key, kGranted) || !store.waitForDurability()) {
        logError("purchases: the grant of a purchase is not on disk; it stays pending");
        return PurchaseGrantResult::NotDurable;
    }
    return grantedNow ? PurchaseGrantResult::Granted : PurchaseGrantResult::AlreadyGranted;
}

}  // namespace

PurchaseGrantResult grantPurchaseOnce(KeyValueStore& store, std::string_view transactionId,
                                      std::string_view balanceKey,
                                      const std::function<void()>& grant) {
    const std::string key = keys::purchaseGrant(transactionId);
    const std::string marker = store.getText(key, "");
    if (marker == kGranted) {
        return finish(store, key, false);
    }
    if (const std::optional<std::int32_t> before = balanceBefore(marker)) {
        // Killed inside an earlier grant: the balance tells whether it was added.
        if (!balanceKey.empty() && store.getInt(balanceKey, 0) != *before) {
            return finish(store, key, false);
        }
    } else {
        const std::int32_t now = balanceKey.empty() ? 0 : store.getInt(balanceKey, 0);
        if (!store.setText(key, std::string(kGranting) + std::to_string(now))) {
            logError("purchases: a purchase could not be marked for its grant; it stays pending");
            return PurchaseGrantResult::NotDurable;
        }
    }
    grant();
    return finish(store, key, true);
}

void forgetPurchaseGrant(KeyValueStore& store, std::string_view transactionId) {
    store.remove(keys::purchaseGrant(transactionId));
}

}  // namespace leap
