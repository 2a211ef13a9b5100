#pragma once

namespace leap {

struct GameContent;
class World;

/// The ads' own layer, made once per game by whoever starts it, before its first scene, and
/// kept over scene loads: a canvas over every
/// screen ("AdsCanvas") with the banner strips, the ad-loading screen and the full-screen ad
/// overlay, and the live `GoogleAdsManager` and `AdsInitializer` with the content's ad units.
/// Nothing happens when a `GoogleAdsManager` already lives.
void buildAdsLayer(World& world, const GameContent& content);

}  // namespace leap
