#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/purchase_ledger.hpp"
#include "platform/services/purchase_store.hpp"
#include "platform/services/purchase_store_settings.hpp"

namespace leap {

/// The game's own purchase store: it sells the products it was given, asks the player to
/// confirm each purchase (the game draws the question), answers by its settings, and keeps
/// its receipts and pending purchases in a ledger, so a purchase the game has not yet
/// acknowledged is delivered again when a store on the same ledger starts. It works on the
/// frame loop, in `update`.
class SimulatedPurchaseStore final : public PurchaseStore {
public:
    /// A store with `settings` on `ledger`; without a ledger it keeps one in memory.
    explicit SimulatedPurchaseStore(PurchaseStoreSettings settings = {},
                                    std::shared_ptr<PurchaseLedger> ledger = nullptr);

    /// Adds a product for sale; a known identifier is replaced. It has a receipt when it is
    /// given one or the ledger holds one.
    void addProduct(StoreProduct product);
    const PurchaseLedger& ledger() const { return *ledger_; }

    void initialize() override;
    bool isInitialized() const override;
    /// The controller comes with completed initialisation.
    bool hasController() const override { return isInitialized(); }
    const StoreProduct* withID(std::string_view id) const override;
    void InitiatePurchase(std::string_view id) override;
    const StoreProduct* awaitingConfirmation() const override;
    void answerConfirmation(bool buy) override;
    bool isPurchasing() const override { return processing_.has_value(); }
    std::optional<PurchaseResult> nextResult() override;
    bool ConfirmPendingPurchase(std::string_view transactionId) override;
    void update(double realSeconds) override;

private:
    struct Processing {
        std::string productId;
        double due = 0.0;
    };

    StoreProduct* find(std::string_view id);
    void fail(std::string_view productId, PurchaseFailureReason reason, std::string message);
    void finish(const Processing& purchase);

    PurchaseStoreSettings settings_;
    std::shared_ptr<PurchaseLedger> ledger_;
    std::vector<StoreProduct> products_;
    double now_ = 0.0;
    std::optional<double> startedAt_;
    bool redelivered_ = false;
    std::optional<std::string> awaiting_;
    std::optional<Processing> processing_;
    std::deque<PurchaseResult> results_;
};

}  // namespace leap
