#pragma once

#include <string_view>

namespace leap {

class PurchaseStore;

/// Asks the purchase store `store` to sell `productId`; the store's dialog then asks the player to
/// confirm it. False, with nothing asked, while the store has not started, so the caller can
/// tell the player.
bool buyProduct(PurchaseStore& store, std::string_view productId);

}  // namespace leap
