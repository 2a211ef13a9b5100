#pragma once

#include "platform/engine/math.hpp"

namespace leap {

class NativeAdDisplay;
class Transform;
class World;

/// The native-ad panel of a native-ad screen variant, "NativeAdPanel" under `parent` at
/// `position`: a card with the ad's icon, choices mark, headline, advertiser and call to
/// action slots, empty until an ad is bound to it.
NativeAdDisplay& buildNativeAdPanel(World& world, Transform& parent, Vec2 position);

}  // namespace leap
