/*
 * Carries one banner from load to removal: LoadAd starts the request, poll hands the finished
 * creative to the presenter and keeps the returned strip, and Destroy gives that strip back.
 */
#include "monetisation/banner_view.hpp"

#include "monetisation/ad_presenter.hpp"
#include "platform/engine/log.hpp"

namespace leap {

void BannerView::LoadAd(AdNetwork& network, AdPresenter& presenter) {
    if (loading_ || destroyed_) {
        return;
    }
    presenter_ = presenter;
    loading_ = true;
    load_ = network.load(AdFormat::Banner, unitId_);
}

void BannerView::poll() {
    if (!loading_ || !load_.isCompleted()) {
        return;
    }
    loading_ = false;
    if (!load_.isDone()) {
        logDebug("ads: banner " + unitId_ + " failed to load: " + load_.error());
        return;
    }
    if (presenter_) {
        strip_ = presenter_->showBanner(load_.result());
    }
}

void BannerView::Destroy() {
    destroyed_ = true;
    // poll ignores a load that finishes after this, so no banner appears later.
    loading_ = false;
    if (presenter_ && strip_) {
        presenter_->removeBanner(strip_);
    }
    strip_.reset();
}

}  // namespace leap
