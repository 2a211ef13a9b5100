#include "monetisation/banner_clearance.hpp"

#include "monetisation/ad_presenter.hpp"
#include "monetisation/google_ads_manager.hpp"
#include "platform/ui/rect_transform.hpp"

namespace leap {
namespace {

float drawnBannerTop(World& world) {
    if (!GoogleAdsManager::exists(world)) {
        return 0.0f;
    }
    const Ref<AdPresenter>& presenter = GoogleAdsManager::Instance(world).presenter;
    return presenter ? presenter->bannerTop() : 0.0f;
}

}  // namespace

void BannerClearance::add(RectTransform& control) {
    controls_.emplace_back(control);
    control.setAnchoredPosition(control.anchoredPosition() + Vec2{0.0f, lift_});
}

void BannerClearance::onEnable() {
    follow(drawnBannerTop(world()));
}

void BannerClearance::lateUpdate() {
    follow(drawnBannerTop(world()));
}

void BannerClearance::follow(float bannerTop) {
    if (bannerTop == lift_) {
        return;
    }
    const Vec2 move{0.0f, bannerTop - lift_};
    lift_ = bannerTop;
    for (const Ref<RectTransform>& control : controls_) {
        if (control) {
            control->setAnchoredPosition(control->anchoredPosition() + move);
        }
    }
}

}  // namespace leap
