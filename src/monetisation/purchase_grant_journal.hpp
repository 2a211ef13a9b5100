#pragma once

#include <functional>
#include <string_view>

namespace leap {

class KeyValueStore;

/// How the grant of one purchase ended.
enum class PurchaseGrantResult {
    /// Granted now, and on disk.
    Granted,
    /// It had been granted before (the store delivered it again); nothing was added now.
    AlreadyGranted,
    /// The grant could not be made durable; the purchase must stay pending in the store.
    NotDurable,
};

/// Grants the purchase `transactionId` exactly once, with its marker in `store`, however often the
/// store delivers it and wherever the game was killed before: a marker in the saved data records
/// the grant's progress around `grant`. `balanceKey` is the saved value the grant adds to ("Coins",
/// "Gems"), or empty for a grant that only sets values, which may safely run again. The
/// marker's own writes come before and after the grant, in the store's write order, so a
/// kill leaves either no marker (nothing granted), the marker with the balance from before
/// the grant (granted when the balance still holds that value), or the finished marker. The
/// store commits its writes in their order; the grant counts as done only once the store
/// says the finished marker is on disk.
PurchaseGrantResult grantPurchaseOnce(KeyValueStore& store, std::string_view transactionId,
                                      std::string_view balanceKey,
                                      const std::function<void()>& grant);
/// Forgets the marker of a purchase the store no longer delivers.
void forgetPurchaseGrant(KeyValueStore& store, std::string_view transactionId);

}  // namespace leap
