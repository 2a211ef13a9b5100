#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace leap {

/// Whether a product can be bought again (a pack, a time-limited offer) or is owned for
/// good once bought (a receipt is kept).
enum class ProductType { Consumable, NonConsumable };

/// One product of the purchase store as the game sees it: its store identifier, what the
/// store shows for it, and whether the player holds a receipt for it.
struct StoreProduct {
    std::string id;
    ProductType type = ProductType::NonConsumable;
    std::string title;
    /// The price as the store shows it ("$0.99").
    std::string price;
    bool hasReceipt = false;
};

/// Why a purchase did not complete.
enum class PurchaseFailureReason {
    /// The player said no, or left the store's payment step.
    UserCancelled,
    PaymentDeclined,
    /// The store does not sell the product.
    ProductUnavailable,
    /// The store has not started, or could not record the purchase.
    PurchasingUnavailable,
    /// Another purchase is still under way.
    ExistingPurchasePending,
    /// A permanent product the player owns already.
    DuplicateTransaction,
};

/// What became of one purchase: completed with its transaction, or failed with a reason
/// and a message a person can read.
struct PurchaseResult {
    std::string productId;
    /// Set when it completed; unique to this purchase for good.
    std::string transactionId;
    std::optional<PurchaseFailureReason> failure;
    std::string message;
    /// A completed purchase the game had not yet acknowledged, delivered again at launch.
    bool redelivered = false;

    bool completed() const { return !failure.has_value(); }
};

/// The purchase store the game starts at launch and then asks about and buys from. A
/// purchase goes: `InitiatePurchase`, the player confirms it (`awaitingConfirmation`,
/// `answerConfirmation`), the store answers (`nextResult`). A completed purchase stays
/// pending in the store, and is delivered again at every launch, until the game has made
/// its grant durable and says so with `ConfirmPendingPurchase`. Frame-loop thread only.
class PurchaseStore {
public:
    PurchaseStore() = default;
    PurchaseStore(const PurchaseStore&) = delete;
    PurchaseStore& operator=(const PurchaseStore&) = delete;
    virtual ~PurchaseStore() = default;

    /// Starts initialising the store and returns at once; a second call changes nothing.
    virtual void initialize() = 0;
    /// True once initialisation has completed.
    virtual bool isInitialized() const = 0;
    /// True when the store has a controller to look products up with.
    virtual bool hasController() const = 0;
    /// The product with store identifier `id`; null when the store does not know it.
    virtual const StoreProduct* withID(std::string_view id) const = 0;

    /// Starts buying the product `id`; its result comes through `nextResult`, a failure
    /// (store not started, unknown product, a purchase under way, owned already) on the
    /// next frame.
    virtual void InitiatePurchase(std::string_view id) = 0;
    /// The product the store asks the player to confirm; null when it asks nothing.
    virtual const StoreProduct* awaitingConfirmation() const = 0;
    /// The player's answer to `awaitingConfirmation`: buy, or cancel.
    virtual void answerConfirmation(bool buy) = 0;
    /// True from a confirmed purchase until its result is ready.
    virtual bool isPurchasing() const = 0;
    /// The next result, in the order they came; empty when there is none.
    virtual std::optional<PurchaseResult> nextResult() = 0;
    /// The game has made the grant of `transactionId` durable: the store stops delivering
    /// it. False, with the purchase still pending, when the store could not record that.
    virtual bool ConfirmPendingPurchase(std::string_view transactionId) = 0;

    /// Lets a store that answers on the frame loop do what is due. The services call it at
    /// the start of every frame with the world's real seconds since it began.
    virtual void update(double /*realSeconds*/) {}
};

/// The store of a game without a purchase store: its initialisation completes at once, so
/// nothing waits for it, and it has no controller, so no product and no receipt is found
/// and nothing can be bought.
class OfflinePurchaseStore final : public PurchaseStore {
public:
    void initialize() override {}
    bool isInitialized() const override { return true; }
    bool hasController() const override { return false; }
    const StoreProduct* withID(std::string_view /*id*/) const override { return nullptr; }
    void InitiatePurchase(std::string_view id) override;
    const StoreProduct* awaitingConfirmation() const override { return nullptr; }
    void answerConfirmation(bool /*buy*/) override {}
    bool isPurchasing() const override { return false; }
    std::optional<PurchaseResult> nextResult() override;
    bool ConfirmPendingPurchase(std::string_view /*transactionId*/) override { return false; }

private:
    std::optional<PurchaseResult> refused_;
};

}  // namespace leap
