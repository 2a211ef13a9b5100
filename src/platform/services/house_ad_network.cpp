/*
 * Queues each start and load request with the time it falls due, and completes its task from
 * `update` once that time is reached. A start answer decides whether the network is ready, and
 * loads answered before then fail. Filled loads take the creatives in turn, separately for each
 * format.
 */
#include "platform/services/house_ad_network.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace leap {

Task<std::vector<AdapterStatus>> HouseAdNetwork::initialize() {
    PendingStart start;
    // The delay counts from the time given to the last `update`, or from 0 before the first one.
    start.due = now_ + static_cast<double>(settings_.initializeSeconds);
    Task<std::vector<AdapterStatus>> task = start.completion.task();
    starts_.push_back(std::move(start));
    return task;
}

Task<AdCreative> HouseAdNetwork::load(AdFormat format, std::string unitId) {
    PendingLoad pending;
    pending.due = now_ + static_cast<double>(settings_.loadSeconds);
    pending.format = format;
    pending.unitId = std::move(unitId);
    Task<AdCreative> task = pending.completion.task();
    loads_.push_back(std::move(pending));
    return task;
}

void HouseAdNetwork::update(double realSeconds) {
    now_ = realSeconds;
    // Answers are given in the order the requests were made; an answer may not make new
    // requests here, since the game only reads tasks from its own frame hooks.
    const auto due = [this](const auto& pending) { return pending.due <= now_; };
    for (PendingStart& start : starts_) {
        if (due(start)) {
            answerStart(start);
        }
    }
    // `now_` is unchanged since the loop, so exactly the requests just answered are removed.
    // Starts go before loads, so a load due in the same update sees a network that has just become
    // ready.
    std::erase_if(starts_, due);
    for (PendingLoad& pending : loads_) {
        if (due(pending)) {
            answerLoad(pending);
        }
    }
    std::erase_if(loads_, due);
}

void HouseAdNetwork::answerStart(PendingStart& start) {
    ++attempts_;
    AdapterStatus status{kAdapterName, true, ""};
    // With `notReadyReports` at 2, attempts 1 and 2 answer not ready and attempt 3 sets `ready_`.
    if (settings_.neverReady || attempts_ <= settings_.notReadyReports) {
        status.ready = false;
        status.description = "house ads: not ready (attempt " + std::to_string(attempts_) + ")";
    } else {
        ready_ = true;
    }
    start.completion.succeed({status});
}

void HouseAdNetwork::answerLoad(PendingLoad& pending) {
    if (settings_.loadsFail) {
        pending.completion.fail(kNetworkError);
        return;
    }
    if (!ready_) {
        pending.completion.fail(kNotStartedError);
        return;
    }
    // The empty check also keeps the modulo below from dividing by zero.
    if (!nextLoadFills() || settings_.creatives.empty()) {
        pending.completion.fail(kNoFillError);
        return;
    }
    std::size_t& next = nextCreative_[pending.format];
    const HouseAdCreative& chosen = settings_.creatives[next % settings_.creatives.size()];
    ++next;
    AdCreative creative;
    creative.format = pending.format;
    creative.unitId = pending.unitId;
    creative.headline = chosen.headline;
    creative.callToAction = chosen.callToAction;
    creative.advertiser = settings_.advertiser;
    creative.art = chosen.art;
    creative.icon = chosen.icon;
    creative.backdrop = chosen.backdrop;
    creative.adChoices = settings_.adChoicesArt;
    pending.completion.succeed(std::move(creative));
}

// A load is filled when it raises the whole number of fills due so far: at a rate of 0.25, loads 1
// to 3 leave it at 0 and load 4 makes it 1.
bool HouseAdNetwork::nextLoadFills() {
    const double rate = std::clamp(static_cast<double>(settings_.fillRate), 0.0, 1.0);
    const auto filledUpTo = [rate](std::uint64_t loads) {
        return static_cast<std::uint64_t>(std::floor(static_cast<double>(loads) * rate + 1e-9));
    };
    ++loadsAnswered_;
    return filledUpTo(loadsAnswered_) > filledUpTo(loadsAnswered_ - 1);
}

}  // namespace leap
