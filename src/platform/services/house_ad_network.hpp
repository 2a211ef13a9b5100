#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/services/ad_network.hpp"
#include "platform/services/house_ad_settings.hpp"

namespace leap {

/// The game's own ad network: it serves house ads (promotions of the game's own features)
/// and behaves like a real network by its settings: a start that takes time and may answer
/// "not ready", loads that take time, fill only part of the requests or fail. It answers on
/// the frame loop, in `update`, so the same frames give the same ads. Frame-loop thread only.
class HouseAdNetwork final : public AdNetwork {
public:
    /// The network's one adapter, as named in its start answers.
    static constexpr const char* kAdapterName = "house";
    static constexpr const char* kNotStartedError = "house ads: the network has not started yet";
    static constexpr const char* kNoFillError = "house ads: no fill";
    static constexpr const char* kNetworkError = "house ads: network error";

    explicit HouseAdNetwork(HouseAdSettings settings) : settings_(std::move(settings)) {}

    Task<std::vector<AdapterStatus>> initialize() override;
    Task<AdCreative> load(AdFormat format, std::string unitId) override;
    void update(double realSeconds) override;

    /// True once a start attempt answered ready.
    bool isReady() const { return ready_; }
    const HouseAdSettings& settings() const { return settings_; }

private:
    struct PendingStart {
        double due = 0.0;
        TaskCompletion<std::vector<AdapterStatus>> completion;
    };
    struct PendingLoad {
        double due = 0.0;
        AdFormat format = AdFormat::Banner;
        std::string unitId;
        TaskCompletion<AdCreative> completion;
    };

    void answerStart(PendingStart& start);
    void answerLoad(PendingLoad& load);
    /// Whether the next load is filled, spread evenly at the fill rate.
    bool nextLoadFills();

    HouseAdSettings settings_;
    double now_ = 0.0;
    bool ready_ = false;
    int attempts_ = 0;
    std::uint64_t loadsAnswered_ = 0;
    /// The next creative to serve, per format, so each format goes through all of them.
    std::map<AdFormat, std::size_t> nextCreative_;
    std::vector<PendingStart> starts_;
    std::vector<PendingLoad> loads_;
};

}  // namespace leap
