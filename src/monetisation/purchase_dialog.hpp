#pragma once

#include <string>

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace leap {

class GameObject;
class Text;
struct PurchaseResult;

/// The purchase store's dialog, drawn over everything: it asks the player to confirm each
/// purchase the store was asked for (its title and price, buy or cancel), says a purchase is
/// under way, and tells how it ended once the purchase listener knows. It sits on an object that
/// stays active; its card
/// (`panel`) is shown only while it has something to say.
class PurchaseDialog final : public Component {
public:
    Ref<GameObject> panel;
    Ref<Text> titleText;
    Ref<Text> priceText;
    /// "Purchasing..." and the answers.
    Ref<Text> messageText;
    Ref<GameObject> buyButton;
    Ref<GameObject> cancelButton;
    Ref<GameObject> okButton;

    /// Opens the store's question when it asks one.
    void update() override;

    void onClickBuy();
    void onClickCancel();
    void onClickOk();

    /// Tells the player why a purchase did not complete (the purchase listener passes every
    /// failure on); a purchase the player cancelled here needs no word.
    void showFailure(const PurchaseResult& result);
    /// Thanks the player for `title`.
    void showSuccess(const std::string& title);
    /// True while the card is up.
    bool isShowing() const { return state_ != State::Hidden; }

private:
    enum class State { Hidden, Asking, Purchasing, Telling };

    void show(State state, const std::string& title, const std::string& price,
              const std::string& message);
    void hide();

    State state_ = State::Hidden;
    /// The store's next cancellation is the player's own answer.
    bool cancelledHere_ = false;
};

}  // namespace leap
