#pragma once

#include "monetisation/ad_pictures.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/services/ad_network.hpp"

namespace leap {

class Image;
class Text;

/// One banner on the screen: the strip at the bottom that shows a banner ad's icon,
/// headline and call to action. It sits on the strip's root.
class BannerAdStrip final : public Component {
public:
    Ref<Image> icon;
    Ref<Text> headline;
    Ref<Text> callToAction;

    /// Draws `creative` into the strip.
    void show(const AdCreative& creative, const AdPictures& pictures);
};

}  // namespace leap
