#pragma once

#include <string>

#include "platform/engine/ref.hpp"
#include "platform/services/ad_network.hpp"

namespace leap {

class AdPresenter;
class GameObject;

/// One banner ad view: made for an ad unit at the standard size along the bottom of the
/// screen, loaded once, drawn by the presenter when its ad arrives, destroyed by the ad
/// manager. A failed load leaves no banner.
class BannerView final {
public:
    explicit BannerView(std::string unitId) : unitId_(std::move(unitId)) {}
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    const std::string& unitId() const { return unitId_; }
    /// Starts loading; the banner is drawn by `presenter` once the ad has arrived.
    void LoadAd(AdNetwork& network, AdPresenter& presenter);
    /// Draws the banner once its load has finished.
    void poll();
    /// Takes the banner off the screen for good.
    void Destroy();
    /// True while its banner is drawn.
    bool isOnScreen() const { return static_cast<bool>(strip_); }

private:
    std::string unitId_;
    Task<AdCreative> load_ = Task<AdCreative>::fromError("ads: not loaded");
    bool loading_ = false;
    bool destroyed_ = false;
    Ref<AdPresenter> presenter_;
    Ref<GameObject> strip_;
};

}  // namespace leap
