/*
 * Compares the drawn banner's height with the lift already applied and moves the controls by the
 * difference.
 */
#include "monetisation/banner_clearance.hpp"

#include "core/services.hpp"
#include "monetisation/ad_presenter.hpp"
#include "monetisation/google_ads_manager.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/rect_transform.hpp"

namespace leap {
namespace {

float drawnBannerTop(const LiveInstances& live) {
    const GoogleAdsManager* ads = live.find<GoogleAdsManager>();
    if (ads == nullptr) {
        return 0.0f;
    }
    const Ref<AdPresenter>& presenter = ads->presenter;
    return presenter ? presenter->bannerTop() : 0.0f;
}

}  // namespace

// A control added while the lift is 50 goes up by 50 at once, so the later move of -50 brings it
// back to its place.
void BannerClearance::add(RectTransform& control) {
    controls_.emplace_back(control);
    control.setAnchoredPosition(control.anchoredPosition() + Vec2{0.0f, lift_});
}

// Places the controls on showing, without waiting for the first `lateUpdate`.
void BannerClearance::onEnable() {
    follow(drawnBannerTop(liveInstances()));
}

void BannerClearance::lateUpdate() {
    follow(drawnBannerTop(liveInstances()));
}

const LiveInstances& BannerClearance::liveInstances() {
    if (live_ == nullptr) {
        live_ = &world().system<Services>().instances();
    }
    return *live_;
}

void BannerClearance::follow(float bannerTop) {
    if (bannerTop == lift_) {
        return;
    }
    // If the banner top goes from 50 to 80, the controls move by 30; when it drops to 0, they move
    // by -80.
    const Vec2 move{0.0f, bannerTop - lift_};
    lift_ = bannerTop;
    for (const Ref<RectTransform>& control : controls_) {
        if (control) {
            control->setAnchoredPosition(control->anchoredPosition() + move);
        }
    }
}

}  // namespace leap
