#pragma once

#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace leap {

class NativeAdDisplay;

/// The shop and the powerups screen, one component on each: the native-ad panels the menu
/// handler binds ads to.
class ShopMenu final : public Component {
public:
    /// True on the powerups screen; false on the two shop variants.
    bool isPowerupScreen = false;
    /// The shop's native-ad panel; empty on the plain variant.
    Ref<NativeAdDisplay> nativeAdPanel;
    /// On the powerups screen: [0] the panel of the buy section, [1] of the upgrade section.
    std::vector<Ref<NativeAdDisplay>> nativeAdPanelsForPowerUpScreen;
};

}  // namespace leap
