#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/services/ad_network.hpp"

namespace leap {

class FullScreenAdOverlay;

/// One interstitial, rewarded or app-open ad of one ad unit, as the ad manager holds it:
/// loaded from the network, asked whether it is loaded, shown once over the whole screen.
/// Its events are raised on the frame loop: a finished load by `poll`, the rest by the
/// overlay that shows it. Owned through a shared pointer, so the overlay can tell when the
/// ad it shows was let go.
class FullScreenAd final : public std::enable_shared_from_this<FullScreenAd> {
public:
    enum class State { New, Loading, Loaded, FailedToLoad, Showing, Closed };

    FullScreenAd(AdFormat format, std::string unitId)
        : format_(format), unitId_(std::move(unitId)) {}
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    AdFormat format() const { return format_; }
    const std::string& unitId() const { return unitId_; }
    State state() const { return state_; }

    /// Starts loading from `network`; a second call while it loads or after it loaded
    /// changes nothing.
    void LoadAd(AdNetwork& network);
    bool IsLoaded() const { return state_ == State::Loaded; }
    /// Raises `OnAdLoaded` or `OnAdFailedToLoad` once the load has finished.
    void poll();
    /// Shows the loaded ad through `overlay`; false, with nothing shown, when it is not
    /// loaded or the overlay is busy with another ad.
    bool Show(FullScreenAdOverlay& overlay);

    std::function<void(FullScreenAd& sender)> OnAdLoaded;
    std::function<void(FullScreenAd& sender, const std::string& message)> OnAdFailedToLoad;
    std::function<void(FullScreenAd& sender)> OnAdOpening;
    /// The player closed the ad (for an app-open ad: dismissed it).
    std::function<void(FullScreenAd& sender)> OnAdClosed;
    /// A rewarded ad was watched to its end.
    std::function<void(FullScreenAd& sender)> OnUserEarnedReward;

private:
    /// Calls `event` on the ad if it is still held by someone.
    static std::function<void()> raise(const std::weak_ptr<FullScreenAd>& ad,
                                       std::function<void(FullScreenAd&)> FullScreenAd::*event,
                                       State after);

    AdFormat format_;
    std::string unitId_;
    State state_ = State::New;
    Task<AdCreative> load_ = Task<AdCreative>::fromError("ads: not loaded");
    AdCreative creative_;
};

}  // namespace leap
