/*
 * Runs the purchase card as a small state machine. While hidden, it polls the store for a product
 * awaiting confirmation and shows the question; the player's answer goes back to the store and
 * either moves the card to its waiting state or hides it. The outcome arrives from outside through
 * showFailure or showSuccess, which leave a message up until OK is clicked.
 */
#include "monetisation/purchase_dialog.hpp"

#include "core/services.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/world.hpp"
#include "platform/services/purchase_store.hpp"
#include "platform/ui/text.hpp"

namespace leap {
namespace {

void setShown(const Ref<GameObject>& object, bool shown) {
    if (object) {
        object->setActive(shown);
    }
}

void write(const Ref<Text>& label, const std::string& text) {
    if (label) {
        label->setText(text);
    }
}

std::string failureText(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::UserCancelled:
            return "The purchase was cancelled.\nNothing was charged.";
        case PurchaseFailureReason::PaymentDeclined:
            return "The payment was declined.\nNothing was charged.";
        case PurchaseFailureReason::ProductUnavailable:
            return "This is not for sale right now.";
        case PurchaseFailureReason::PurchasingUnavailable:
            return "The store is not available right now.\nPlease try again later.";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "Another purchase is still under way.";
        case PurchaseFailureReason::DuplicateTransaction:
            return "You own this already.";
    }
    // Reached only by a reason that none of the cases above names.
    return "The purchase did not complete.";
}

}  // namespace

void PurchaseDialog::update() {
    // The store is asked only while the card is hidden, so a new question cannot replace a message
    // the player has not yet dismissed.
    if (state_ != State::Hidden) {
        return;
    }
    if (const StoreProduct* asked =
            world().system<Services>().purchaseStore().awaitingConfirmation()) {
        show(State::Asking, asked->title, asked->price, "");
    }
}

void PurchaseDialog::show(State state, const std::string& title, const std::string& price,
                          const std::string& message) {
    // Every text and button is set again on each change, so nothing from the previous state stays
    // visible. Purchasing matches neither button condition and therefore shows no buttons: the
    // card then waits for the outcome.
    state_ = state;
    write(titleText, title);
    write(priceText, price);
    write(messageText, message);
    setShown(buyButton, state == State::Asking);
    setShown(cancelButton, state == State::Asking);
    setShown(okButton, state == State::Telling);
    setShown(panel, true);
}

void PurchaseDialog::hide() {
    state_ = State::Hidden;
    setShown(panel, false);
}

void PurchaseDialog::onClickBuy() {
    // A click outside the question is ignored, so the store gets no answer to something it did not
    // ask here.
    if (state_ != State::Asking) {
        return;
    }
    world().system<Services>().purchaseStore().answerConfirmation(true);
    // The product itself is not kept, so its title is read back from the label before show
    // rewrites it; without a label the title is empty.
    const std::string title = titleText ? titleText->text() : std::string();
    show(State::Purchasing, title, "", "Purchasing...");
}

void PurchaseDialog::onClickCancel() {
    if (state_ != State::Asking) {
        return;
    }
    world().system<Services>().purchaseStore().answerConfirmation(false);
    cancelledHere_ = true;
    hide();
}

void PurchaseDialog::onClickOk() {
    hide();
}

void PurchaseDialog::showFailure(const PurchaseResult& result) {
    if (!result.failure) {
        return;
    }
    // The flag silences a single cancellation and is then cleared; a cancellation that did not
    // start with this card's cancel button is still reported.
    if (*result.failure == PurchaseFailureReason::UserCancelled && cancelledHere_) {
        cancelledHere_ = false;
        return;
    }
    const StoreProduct* product =
        world().system<Services>().purchaseStore().withID(result.productId);
    show(State::Telling, product != nullptr ? product->title : std::string(), "",
         failureText(*result.failure));
}

void PurchaseDialog::showSuccess(const std::string& title) {
    show(State::Telling, title, "", "Thank you!\nIt is yours.");
}

}  // namespace leap
