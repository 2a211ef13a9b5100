#pragma once

namespace leap {

class Transform;
class World;
struct DevelopmentAdsContent;

/// The development ad "DevelopmentAd" over everything under the canvas, when `settings`
/// enables it: a dark full-screen cover that takes every tap, with Panel/Title, Panel/Text
/// and Panel/Countdown. It starts hidden. Build it last, so it covers every screen.
void buildDevelopmentAd(World& world, Transform& canvas, const DevelopmentAdsContent& settings);

}  // namespace leap
