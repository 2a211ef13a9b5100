/*
 * Plays a whole purchase on the frame loop. A request is checked and then waits for the player's
 * answer; a confirmed one waits for its due time, and `update` finishes it as the settings say.
 * One purchase at a time can be in these two waiting states, while results, completed or failed,
 * queue up for `nextResult`. Time is whatever `update` was last given, so it stands still between
 * calls.
 */
#include "platform/services/simulated_purchase_store.hpp"

#include <algorithm>
#include <utility>

#include "platform/engine/log.hpp"

namespace leap {

// The other methods use the ledger without testing it, so a null one is replaced here.
SimulatedPurchaseStore::SimulatedPurchaseStore(PurchaseStoreSettings settings,
                                               std::shared_ptr<PurchaseLedger> ledger)
    : settings_(settings),
      ledger_(ledger ? std::move(ledger) : std::make_shared<PurchaseLedger>()) {}

void SimulatedPurchaseStore::addProduct(StoreProduct product) {
    // Looked up while `product` still holds its id, before the moves below.
    product.hasReceipt = product.hasReceipt || ledger_->hasReceipt(product.id);
    if (StoreProduct* known = find(product.id)) {
        *known = std::move(product);
        return;
    }
    products_.push_back(std::move(product));
}

StoreProduct* SimulatedPurchaseStore::find(std::string_view id) {
    const auto found = std::find_if(products_.begin(), products_.end(),
                                    [&](const StoreProduct& product) { return product.id == id; });
    return found != products_.end() ? &*found : nullptr;
}

void SimulatedPurchaseStore::initialize() {
    // A second call keeps the first start time; taking a new one would put off the moment the
    // store is ready.
    if (!startedAt_) {
        startedAt_ = now_;
    }
}

bool SimulatedPurchaseStore::isInitialized() const {
    // Needs both a start and a delay. Started at 2.0 with a delay of 0.5, the store is ready once
    // `update` has brought 2.5.
    return startedAt_ && settings_.initializeSeconds &&
           now_ - *startedAt_ >= static_cast<double>(*settings_.initializeSeconds);
}

const StoreProduct* SimulatedPurchaseStore::withID(std::string_view id) const {
    if (!hasController()) {
        return nullptr;
    }
    const auto found = std::find_if(products_.begin(), products_.end(),
                                    [&](const StoreProduct& product) { return product.id == id; });
    return found != products_.end() ? &*found : nullptr;
}

void SimulatedPurchaseStore::fail(std::string_view productId, PurchaseFailureReason reason,
                                  std::string message) {
    // Logged first, because the next line moves the message away.
    logDebug(message);
    results_.push_back({std::string(productId), "", reason, std::move(message), false});
}

void SimulatedPurchaseStore::InitiatePurchase(std::string_view id) {
    if (!isInitialized()) {
        fail(id, PurchaseFailureReason::PurchasingUnavailable, "store: the store has not started");
        return;
    }
    const StoreProduct* product = find(id);
    if (product == nullptr) {
        fail(id, PurchaseFailureReason::ProductUnavailable,
             "store: " + std::string(id) + " is not for sale");
        return;
    }
    // Tested after the lookup, so an unknown product is reported as not for sale even while
    // another purchase is under way.
    if (awaiting_ || processing_) {
        fail(id, PurchaseFailureReason::ExistingPurchasePending,
             "store: another purchase is under way");
        return;
    }
    if (product->type == ProductType::NonConsumable && product->hasReceipt) {
        fail(id, PurchaseFailureReason::DuplicateTransaction,
             "store: " + product->title + " is owned already");
        return;
    }
    // The id is kept rather than a pointer, since `addProduct` can move the products to new
    // memory.
    awaiting_ = std::string(id);
}

const StoreProduct* SimulatedPurchaseStore::awaitingConfirmation() const {
    return awaiting_ ? withID(*awaiting_) : nullptr;
}

void SimulatedPurchaseStore::answerConfirmation(bool buy) {
    if (!awaiting_) {
        return;
    }
    std::string productId = std::move(*awaiting_);
    awaiting_.reset();
    if (!buy) {
        fail(productId, PurchaseFailureReason::UserCancelled, "store: the purchase was cancelled");
        return;
    }
    // Confirmed at 10.0 with a latency of 1.0, the purchase is due at 11.0.
    processing_ =
        Processing{std::move(productId), now_ + static_cast<double>(settings_.purchaseSeconds)};
}

void SimulatedPurchaseStore::finish(const Processing& purchase) {
    switch (settings_.outcome) {
        case PurchaseOutcome::Fail:
            fail(purchase.productId, PurchaseFailureReason::PaymentDeclined,
                 "store: the payment was declined; nothing was charged");
            return;
        case PurchaseOutcome::Cancel:
            fail(purchase.productId, PurchaseFailureReason::UserCancelled,
                 "store: the purchase was cancelled in the store");
            return;
        case PurchaseOutcome::Complete:
            break;
    }
    StoreProduct* product = find(purchase.productId);
    // True only when the product was found, which lets the receipt be set below without another
    // null test.
    const bool permanent = product != nullptr && product->type == ProductType::NonConsumable;
    const PendingPurchase record{ledger_->newTransactionId(), purchase.productId};
    // Recorded before the result is queued, so a purchase the ledger refused is reported as failed
    // and not as completed.
    if (!ledger_->recordPurchase(record, permanent)) {
        fail(purchase.productId, PurchaseFailureReason::PurchasingUnavailable,
             "store: the purchase could not be recorded; nothing was charged");
        return;
    }
    if (permanent) {
        product->hasReceipt = true;
    }
    results_.push_back({record.productId, record.transactionId, std::nullopt, "", false});
}

void SimulatedPurchaseStore::update(double realSeconds) {
    now_ = realSeconds;
    // Done once, on the first update that finds the store started. It comes before `finish`, whose
    // newly recorded purchase could otherwise be listed as pending and delivered twice.
    if (!redelivered_ && isInitialized()) {
        redelivered_ = true;
        for (const PendingPurchase& pending : ledger_->pending()) {
            results_.push_back({pending.productId, pending.transactionId, std::nullopt, "", true});
        }
    }
    if (processing_ && now_ >= processing_->due) {
        const Processing done = std::move(*processing_);
        processing_.reset();
        finish(done);
    }
}

std::optional<PurchaseResult> SimulatedPurchaseStore::nextResult() {
    if (results_.empty()) {
        return std::nullopt;
    }
    PurchaseResult next = std::move(results_.front());
    results_.pop_front();
    return next;
}

bool SimulatedPurchaseStore::ConfirmPendingPurchase(std::string_view transactionId) {
    return ledger_->acknowledge(transactionId);
}

}  // namespace leap
