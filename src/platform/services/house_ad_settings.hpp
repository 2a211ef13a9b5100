#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace leap {

/// One house ad: a promotion of the game's own features, drawn by the game in its own art.
/// Pictures are names in the art set.
struct HouseAdCreative {
    std::string headline;
    std::string callToAction;
    std::string art;
    std::string icon;
    std::string backdrop;
};

/// How the house ad network behaves, so that every path of the game's ads can be played:
/// how long it takes to start and whether it ever becomes ready, how long a load takes,
/// how many loads it fills, and whether loads fail outright. Times are real seconds.
struct HouseAdSettings {
    /// Real seconds from a start attempt to its answer.
    float initializeSeconds = 0.5f;
    /// Start attempts that answer "not ready" before the first that is ready.
    int notReadyReports = 0;
    /// Every start attempt answers "not ready".
    bool neverReady = false;
    /// Real seconds from a load request to its answer.
    float loadSeconds = 0.5f;
    /// The share of loads that get an ad, 0 to 1; the others fail with "no fill". The
    /// filled ones are spread evenly: at 0.5 every second load is filled.
    float fillRate = 1.0f;
    /// Every load fails with a network error.
    bool loadsFail = false;
    /// The name the ads carry as their advertiser.
    std::string advertiser = "Leapling";
    /// The picture of the ad-choices mark.
    std::string adChoicesArt;
    /// The ads served, in turn; an empty list fills nothing.
    std::vector<HouseAdCreative> creatives;
};

/// Applies the `--ads` option's text to `settings`: comma-separated items, each a mode
/// ("never-ready", "fail-loads", "no-fill") or a setting ("init=SECONDS", "not-ready=N",
/// "latency=SECONDS", "fill=RATE"). Returns an empty text, or what is wrong with it.
std::string applyAdsOption(std::string_view option, HouseAdSettings& settings);

}  // namespace leap
