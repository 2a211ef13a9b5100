#pragma once

#include <string>

#include "analytics/analytics_facade.hpp"

// The analytics service's names of the ad event codes, for tests that read what was sent.
namespace leap::test {

inline std::string adActionName(AdEventAction action) {
    switch (action) {
        case AdEventAction::Show:
            return "Show";
        case AdEventAction::FailedShow:
            return "FailedShow";
        case AdEventAction::RewardReceived:
            return "RewardReceived";
        case AdEventAction::Request:
            return "Request";
        case AdEventAction::Loaded:
            return "Loaded";
    }
    return "?";
}

inline std::string adTypeName(AdEventType type) {
    switch (type) {
        case AdEventType::RewardedVideo:
            return "RewardedVideo";
        case AdEventType::Interstitial:
            return "Interstitial";
        case AdEventType::Banner:
            return "Banner";
    }
    return "?";
}

}  // namespace leap::test
