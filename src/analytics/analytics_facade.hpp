#pragma once

#include <string_view>

// The three reports every part of the game sends to the analytics service, through the
// sink of the given services. Each is fire-and-forget.
namespace leap {

class Services;

/// Progression status codes of the analytics service.
enum class ProgressionStatus { Start = 1, Complete = 2, Fail = 3 };
/// Ad event action codes of the analytics service.
enum class AdEventAction { Show = 2, FailedShow = 3, RewardReceived = 4, Request = 5, Loaded = 6 };
/// Ad type codes of the analytics service.
enum class AdEventType { RewardedVideo = 2, Interstitial = 4, Banner = 6 };

/// A design event: one identifier from analytics_events.hpp, no value.
void reportDesignEvent(Services& services, std::string_view eventId);
/// A progression event: "Level_<n>" or "Infinite_Mode", then "Level_Progress".
void reportProgressionEvent(Services& services, ProgressionStatus status,
                            std::string_view progression01, std::string_view progression02);
/// An ad event: `network` is "admob"; `placement` the ad unit identifier concerned.
void reportAdEvent(Services& services, AdEventAction action, AdEventType adType,
                   std::string_view network, std::string_view placement);

}  // namespace leap
