#pragma once

#include "platform/engine/math.hpp"

namespace leap {

class NativeAdDisplay;
class Transform;
class World;

/// Where a full-screen variant puts its native ad, in canvas units from the screen's middle:
/// low on the screen, its bottom a margin above the banner strip along the bottom edge.
inline constexpr float kNativeAdAboveBannerY = -620.0f;

/// The native-ad panel of a native-ad screen variant, "NativeAdPanel" under `parent` at
/// `position`: a card with the ad's icon, choices mark, headline, advertiser and call to
/// action slots, empty until an ad is bound to it.
NativeAdDisplay& buildNativeAdPanel(World& world, Transform& parent, Vec2 position);

}  // namespace leap
