#pragma once

#include <functional>
#include <memory>
#include <string>

#include "monetisation/native_ad.hpp"
#include "platform/services/ad_network.hpp"

namespace leap {

/// Loads one native ad for an ad unit and hands it to `OnNativeAdLoaded` on the frame loop;
/// a failed load is logged and hands nothing.
class NativeAdLoader final {
public:
    explicit NativeAdLoader(std::string unitId) : unitId_(std::move(unitId)) {}
    NativeAdLoader(const NativeAdLoader&) = delete;
    NativeAdLoader& operator=(const NativeAdLoader&) = delete;

    const std::string& unitId() const { return unitId_; }
    void LoadAd(AdNetwork& network);
    /// Hands the ad on once its load has finished.
    void poll();
    /// True once the load has finished (or never started).
    bool isDone() const { return !loading_; }

    std::function<void(std::shared_ptr<NativeAd> ad)> OnNativeAdLoaded;

private:
    std::string unitId_;
    Task<AdCreative> load_ = Task<AdCreative>::fromError("ads: not loaded");
    bool loading_ = false;
};

}  // namespace leap
