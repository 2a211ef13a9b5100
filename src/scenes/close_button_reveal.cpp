/*
 * Each enable starts a coroutine that waits, has the popup show its close button and scales that
 * button from its current x scale to 1, testing its references after the waits since either object
 * may be gone.
 */
#include "scenes/close_button_reveal.hpp"

#include <algorithm>

#include "menus/inapp_popup_hnadler.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/time.hpp"

namespace leap {

void CloseButtonReveal::onEnable() {
    startRoutine(reveal());
}

Routine CloseButtonReveal::reveal() {
    co_await waitForSeconds(delay);
    if (!popup) {
        co_return;
    }
    popup->ShowCloseButton();
    const Ref<GameObject> close = popup->closeBtn;
    const float start = close ? close->transform().localScale().x : 1.0f;
    for (float grown = 0.0f; close && grown < growSeconds;) {
        co_await nextFrame();
        grown += time().deltaTime();
        // From a start of 0.2, halfway through gives 0.2 + 0.8 * 0.5 = 0.6; the min stops a long
        // frame passing 1.
        const float scale = start + (1.0f - start) * std::min(grown / growSeconds, 1.0f);
        if (close) {
            close->transform().setLocalScale({scale, scale, 1.0f});
        }
    }
    if (close) {
        close->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    }
}

}  // namespace leap
