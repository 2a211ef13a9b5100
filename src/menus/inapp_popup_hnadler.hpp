#pragma once

#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace leap {

class GameObject;

/// The in-app offer popup over a completed level: each showing starts with the buy buttons
/// reset and the close button hidden until `ShowCloseButton`.
class InappPopupHnadler final : public Component {
public:
    Ref<GameObject> closeBtn;
    std::vector<Ref<GameObject>> BuyBtns;
    Ref<GameObject> BuyBtn;

    void onEnable() override;
    void ShowCloseButton();
};

}  // namespace leap
