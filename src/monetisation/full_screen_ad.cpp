/*
 * Takes one ad through loading and showing as a small state machine. LoadAd starts the request,
 * poll turns its outcome into Loaded or FailedToLoad, and Show hands the creative to the overlay
 * with callbacks that advance the state and raise the remaining events. Those callbacks hold the
 * ad weakly, so they do nothing once it has been released.
 */
#include "monetisation/full_screen_ad.hpp"

#include "monetisation/full_screen_ad_overlay.hpp"

namespace leap {

void FullScreenAd::LoadAd(AdNetwork& network) {
    // A failed ad may be loaded again, but a closed one may not, so one object is shown at most
    // once.
    if (state_ != State::New && state_ != State::FailedToLoad) {
        return;
    }
    state_ = State::Loading;
    load_ = network.load(format_, unitId_);
}

void FullScreenAd::poll() {
    if (state_ != State::Loading || !load_.isCompleted()) {
        return;
    }
    // The handlers may let this ad go; the copy keeps it alive until they return.
    const std::shared_ptr<FullScreenAd> self = shared_from_this();
    if (load_.isDone()) {
        creative_ = load_.result();
        state_ = State::Loaded;
        if (OnAdLoaded) {
            OnAdLoaded(*this);
        }
        return;
    }
    state_ = State::FailedToLoad;
    const std::string message = load_.isCanceled() ? "ads: the load was dropped" : load_.error();
    if (OnAdFailedToLoad) {
        OnAdFailedToLoad(*this, message);
    }
}

std::function<void()> FullScreenAd::raise(const std::weak_ptr<FullScreenAd>& ad,
                                          std::function<void(FullScreenAd&)> FullScreenAd::*event,
                                          State after) {
    return [ad, event, after] {
        const std::shared_ptr<FullScreenAd> live = ad.lock();
        if (!live) {
            return;
        }
        // The state changes before the handler runs, so a handler that reads it sees the new one.
        live->state_ = after;
        // A copy is called, so the handler may replace or clear the member while it runs.
        const std::function<void(FullScreenAd&)> handler = (*live).*event;
        if (handler) {
            handler(*live);
        }
    };
}

bool FullScreenAd::Show(FullScreenAdOverlay& overlay) {
    if (!IsLoaded() || overlay.isShowing()) {
        return false;
    }
    const std::weak_ptr<FullScreenAd> self = weak_from_this();
    FullScreenAdOverlay::Listener listener;
    listener.opened = raise(self, &FullScreenAd::OnAdOpening, State::Showing);
    listener.earnedReward = raise(self, &FullScreenAd::OnUserEarnedReward, State::Showing);
    listener.closed = raise(self, &FullScreenAd::OnAdClosed, State::Closed);
    // Set before present, which can call the opened callback before it returns.
    state_ = State::Showing;
    overlay.present(creative_, std::move(listener));
    return true;
}

}  // namespace leap
