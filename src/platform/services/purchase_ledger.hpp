#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace leap {

/// A completed purchase the game has not yet acknowledged.
struct PendingPurchase {
    std::string transactionId;
    std::string productId;

    bool operator==(const PendingPurchase&) const = default;
};

/// The purchase store's own record: the receipts of permanent products and the completed
/// purchases still pending. Kept in one JSON file of the data directory, rewritten whole and
/// made durable (written beside, flushed to disk, then renamed over the old one) on every
/// change, so a killed process leaves the old record or the new one, never half of either.
/// A file that cannot be read as a record is moved aside as "<name>.corrupt-<local time>"
/// with an error logged, and the record starts empty; the player's saved data is not
/// touched. Without a file it lives in memory. Not thread-safe; one owner thread.
class PurchaseLedger final {
public:
    /// A record in memory only.
    PurchaseLedger() = default;
    /// The record of `file`, read now; a missing file is an empty record.
    explicit PurchaseLedger(std::filesystem::path file);

    bool hasReceipt(std::string_view productId) const;
    /// Completed purchases not yet acknowledged, oldest first.
    const std::vector<PendingPurchase>& pending() const { return pending_; }
    /// A transaction identifier used by no purchase before, not even one of a lost record.
    std::string newTransactionId();
    /// Records a completed purchase as pending, with a receipt for its product when
    /// `keepReceipt`. False, with nothing recorded, when it could not be made durable.
    bool recordPurchase(const PendingPurchase& purchase, bool keepReceipt);
    /// Forgets a pending purchase; true when it is gone (or was never there) durably.
    bool acknowledge(std::string_view transactionId);

private:
    void read();
    bool save();

    std::filesystem::path file_;
    std::map<std::string, std::string, std::less<>> receipts_;
    std::vector<PendingPurchase> pending_;
    std::uint64_t nextTransaction_ = 1;
    /// Random per record object, made on first use.
    std::string tag_;
};

}  // namespace leap
