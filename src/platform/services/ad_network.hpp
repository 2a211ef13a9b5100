#pragma once

#include <string>
#include <vector>

#include "platform/services/task.hpp"

namespace leap {

/// The kinds of ad the main ad network serves.
enum class AdFormat { Banner, Interstitial, Rewarded, Native, AppOpen };

/// One ad the network filled a request with. The game draws it itself (a native ad in a
/// panel's slots, a banner in a strip, a full-screen ad as an overlay); the network only
/// chooses it. Pictures are named by their name in the art set.
struct AdCreative {
    AdFormat format = AdFormat::Banner;
    /// The ad unit the request was made for.
    std::string unitId;
    std::string headline;
    std::string callToAction;
    std::string advertiser;
    /// The ad's main picture.
    std::string art;
    /// The small square picture of a banner or native ad.
    std::string icon;
    /// The full-screen picture behind a full-screen ad.
    std::string backdrop;
    /// The network's ad-choices mark.
    std::string adChoices;
};

/// How one adapter of the network answered an initialisation.
struct AdapterStatus {
    std::string name;
    bool ready = false;
    /// Why it is not ready; empty when it is.
    std::string description;
};

/// The main ad network as the ad manager reaches it. Every call returns at once with a
/// task that completes on the network's own time; the manager polls it on the frame loop.
class AdNetwork {
public:
    AdNetwork() = default;
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;
    virtual ~AdNetwork() = default;

    /// Starts the network; done with the state of each of its adapters, in the network's
    /// order. A later call is a fresh attempt.
    virtual Task<std::vector<AdapterStatus>> initialize() = 0;
    /// Asks for one ad of `format` for the ad unit `unitId`; faulted with the network's
    /// reason when it has none to give.
    virtual Task<AdCreative> load(AdFormat format, std::string unitId) = 0;
    /// Lets a network that answers on the frame loop complete what is due. The services
    /// call it at the start of every frame with the world's real seconds since it began; a
    /// network that answers from its own threads ignores it.
    virtual void update(double /*realSeconds*/) {}
};

/// The network of a game without ads: it never starts and never fills a request.
class NoAdNetwork final : public AdNetwork {
public:
    Task<std::vector<AdapterStatus>> initialize() override {
        return Task<std::vector<AdapterStatus>>::fromError("ads: no ad network is set up");
    }
    Task<AdCreative> load(AdFormat /*format*/, std::string /*unitId*/) override {
        return Task<AdCreative>::fromError("ads: no ad network is set up");
    }
};

}  // namespace leap
