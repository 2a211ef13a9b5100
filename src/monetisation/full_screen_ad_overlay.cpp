/*
 * Runs one full-screen ad from opening to close. Presenting fills the slots, freezes game time
 * and, except for app-open ads, starts a countdown coroutine that either uncovers the close button
 * or marks the reward as earned. Closing stops that coroutine, restores the saved time scale and
 * only then reports back, with `showing_` turning away a second call at either end.
 */
#include "monetisation/full_screen_ad_overlay.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/time.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace leap {
namespace {

/// Real seconds between two updates of a countdown.
constexpr float kTickSeconds = 0.25f;

void setShown(const Ref<GameObject>& object, bool shown) {
    if (object) {
        object->setActive(shown);
    }
}

// Rounds up, so 4.75 reads "5" and the last tick, at 0.25, reads "1". The small subtraction keeps
// float noise such as 4.00001 from reading "5".
std::string secondsText(float seconds) {
    return std::to_string(static_cast<int>(std::ceil(seconds - 1e-4f)));
}

}  // namespace

void FullScreenAdOverlay::present(const AdCreative& creative, Listener listener) {
    if (showing_) {
        logWarning("ads: a full-screen ad is already on show; the next one waits for its close");
        return;
    }
    showing_ = true;
    rewardEarned_ = false;
    format_ = creative.format;
    listener_ = std::move(listener);
    const auto show = [this](const Ref<Image>& slot, const std::string& name) {
        if (slot) {
            slot->setSprite(pictures && !name.empty() ? pictures(name, drawnSize(*slot)) : nullptr);
        }
    };
    show(backdrop, creative.backdrop);
    show(picture, creative.art);
    if (headline) {
        headline->setText(creative.headline);
    }
    if (advertiser) {
        advertiser->setText(creative.advertiser);
    }
    if (callToAction) {
        callToAction->setText(creative.callToAction);
    }
    setShown(closeButton, format_ == AdFormat::Rewarded);
    setShown(continueButton, format_ == AdFormat::AppOpen);
    setStatus("");
    timeScaleBefore_ = time().timeScale();
    // The old scale must be saved before this, as closing puts it back. The countdown still runs
    // because it waits on real time.
    time().setTimeScale(0.0f);
    gameObject().setActive(true);
    if (listener_.opened) {
        listener_.opened();
    }
    if (format_ != AdFormat::AppOpen) {
        startRoutine(playing());
    }
}

Routine FullScreenAdOverlay::playing() {
    const bool rewarded = format_ == AdFormat::Rewarded;
    const float length = rewarded ? rewardedSeconds : interstitialCloseSeconds;
    // 5 seconds give 20 ticks and 10 give 40; a length that is no multiple of 0.25 is rounded up
    // to a whole tick.
    const int ticks = static_cast<int>(std::ceil(length / kTickSeconds - 1e-4f));
    for (int tick = 0; tick < ticks; ++tick) {
        const float left = length - static_cast<float>(tick) * kTickSeconds;
        setStatus(rewarded ? "Reward in " + secondsText(left) : "Close in " + secondsText(left));
        co_await waitForSecondsRealtime(kTickSeconds);
    }
    if (!rewarded) {
        setStatus("");
        setShown(closeButton, true);
        co_return;
    }
    rewardEarned_ = true;
    setStatus("Reward earned!");
    if (listener_.earnedReward) {
        listener_.earnedReward();
    }
}

void FullScreenAdOverlay::onClickClose() {
    if (!showing_) {
        return;
    }
    showing_ = false;
    // Ends a countdown still under way, so a rewarded ad closed early can't earn its reward
    // afterwards.
    stopAllRoutines();
    if (format_ == AdFormat::Rewarded && !rewardEarned_) {
        logDebug("ads: the rewarded ad was closed before its end; no reward");
    }
    time().setTimeScale(timeScaleBefore_);
    // Taken out of the member before the call, so a `closed` handler may present the next ad
    // without overwriting the listener being run.
    const Listener listener = std::move(listener_);
    listener_ = {};
    gameObject().setActive(false);
    if (listener.closed) {
        listener.closed();
    }
}

void FullScreenAdOverlay::setStatus(const std::string& text) {
    if (status) {
        status->setText(text);
    }
}

}  // namespace leap
