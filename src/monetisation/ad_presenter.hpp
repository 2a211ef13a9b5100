#pragma once

#include <vector>

#include <functional>
#include "monetisation/ad_pictures.hpp"
#include "platform/engine/component.hpp"

#include "platform/engine/ref.hpp"
#include "platform/services/ad_network.hpp"

namespace leap {

class FullScreenAdOverlay;
class GameObject;
class Transform;

/// Where the ads the network serves are drawn, over every screen of every scene: banner
/// strips along the bottom, the full-screen overlay, and the pictures of native ads. It
/// sits on the ads' own canvas, which survives scene loads. Banners stack at one place, as
/// banner views do on a phone, so only the newest one is drawn.
class AdPresenter final : public Component {
public:
    AdPictures pictures;
    /// Builds one banner strip under the given parent; its root carries a `BannerAdStrip`.
    std::function<GameObject&(Transform& parent)> bannerStrip;
    Ref<FullScreenAdOverlay> overlay;

    /// Draws a banner with `creative` at the bottom of the screen and returns its strip.
    Ref<GameObject> showBanner(const AdCreative& creative);
    /// Takes a banner's strip away; the newest banner left, if any, shows again.
    void removeBanner(const Ref<GameObject>& strip);
    /// The banner strips on the screen, oldest first.
    const std::vector<Ref<GameObject>>& banners() const { return banners_; }
    /// How high the drawn banner reaches from the bottom of the screen, in canvas units; 0
    /// while no banner is drawn. Screens keep their bottom controls above it.
    float bannerTop() const;

private:
    std::vector<Ref<GameObject>> banners_;
};

}  // namespace leap
