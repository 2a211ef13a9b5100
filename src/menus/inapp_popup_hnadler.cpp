/*
 * Resets the offer popup each time it is enabled, swapping the `BuyBtns` for `BuyBtn` and hiding
 * the close button, which `ShowCloseButton` later activates.
 */
#include "menus/inapp_popup_hnadler.hpp"

#include "platform/engine/game_object.hpp"

namespace leap {
namespace {

inline constexpr Vec3 kHiddenCloseButtonScale{0.1f, 0.1f, 0.1f};

}  // namespace

void InappPopupHnadler::onEnable() {
    for (const Ref<GameObject>& button : BuyBtns) {
        if (button) {
            button->setActive(false);
        }
    }
    if (BuyBtn) {
        BuyBtn->setActive(true);
    }
    if (closeBtn) {
        // `ShowCloseButton` does not touch the scale, so the button reappears at a tenth of its
        // size.
        closeBtn->transform().setLocalScale(kHiddenCloseButtonScale);
        closeBtn->setActive(false);
    }
}

void InappPopupHnadler::ShowCloseButton() {
    if (closeBtn) {
        closeBtn->setActive(true);
    }
}

}  // namespace leap
