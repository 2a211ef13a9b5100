#pragma once

#include <string>

#include "platform/services/task.hpp"

namespace leap {

/// The kinds of ad the main ad network serves.
enum class AdFormat { Banner, Interstitial, Rewarded, Native, AppOpen };

/// One ad the network filled a request with. The game draws it itself (a native ad in a
/// panel's slots, a full-screen ad as an overlay); the network only chooses it.
struct AdCreative {
    AdFormat format = AdFormat::Banner;
    /// The ad unit the request was made for.
    std::string unitId;
    std::string headline;
    std::string callToAction;
    std::string advertiser;
    /// Name of the ad's picture in the art set.
    std::string art;
};

/// The main ad network as the ad manager reaches it. Every call returns at once with a
/// task that completes on the network's own time; the manager polls it from a routine.
class AdNetwork {
public:
    AdNetwork() = default;
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;
    virtual ~AdNetwork() = default;

    /// Starts the network; done once it serves requests.
    virtual Task<> initialize() = 0;
    /// Asks for one ad of `format` for the ad unit `unitId`; faulted with the network's
    /// reason when it has none to give.
    virtual Task<AdCreative> load(AdFormat format, std::string unitId) = 0;
};

/// The network of a game without ads: it never starts and never fills a request.
class NoAdNetwork final : public AdNetwork {
public:
    Task<> initialize() override { return Task<>::fromError("ads: no ad network is set up"); }
    Task<AdCreative> load(AdFormat /*format*/, std::string /*unitId*/) override {
        return Task<AdCreative>::fromError("ads: no ad network is set up");
    }
};

}  // namespace leap
