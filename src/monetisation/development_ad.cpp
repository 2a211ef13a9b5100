#include "monetisation/development_ad.hpp"

#include <cmath>
#include <string>

#include "gameplay/checked_steps.hpp"
#include "monetisation/free_character_grant.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/ui/text.hpp"

namespace leap {

namespace {

/// Real seconds between two looks at the countdown.
constexpr float kTickSeconds = 0.1f;

}  // namespace

void DevelopmentAd::play() {
    if (gameObject().activeSelf()) {
        return;
    }
    logDebug("ads: playing the development ad for a character step");
    gameObject().setActive(true);
    startRoutine(playing());
}

Routine DevelopmentAd::playing() {
    for (float left = seconds; left > 0.0f; left -= kTickSeconds) {
        setText(countdownText, std::to_string(static_cast<int>(std::ceil(left))));
        co_await waitForSecondsRealtime(kTickSeconds);
    }
    grantFreeCharacterAd();
    // Hiding ends this routine, so it comes last.
    gameObject().setActive(false);
}

}  // namespace leap
