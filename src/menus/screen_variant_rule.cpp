/*
 * Picks the plain or the native-ad look of a screen and activates it. showByVariantRule passes its
 * single panel to applyScreenVariantRule, which tests ad-free status, remote switch and loaded ad
 * in that order, and then maps the decision to an object. The caller owns the nativeAdShown flag,
 * which carries the memory of an earlier ad from one showing to the next.
 */
#include "menus/screen_variant_rule.hpp"

#include "core/ad_free.hpp"
#include "core/services.hpp"
#include "monetisation/native_ad_display.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"

namespace leap {

bool showsNativeAd(ScreenVariant variant) {
    return variant == ScreenVariant::NativeAdBound || variant == ScreenVariant::NativeAdKept;
}

bool nativeAdsAllowed(Services& services, NativeAdSwitch canPlayNativeAd) {
    return !isAdFree(services.prefs()) && services.cloud().*canPlayNativeAd;
}

void bindNativeAd(Services& services, const Ref<NativeAdDisplay>& panel) {
    if (!panel) {
        logWarning("menu: a native-ad panel is missing; the ad is not bound");
        return;
    }
    services.ads().showNativeAd(panel->gameObject());
}

ScreenVariant applyScreenVariantRule(Services& services, NativeAdSwitch canPlayNativeAd,
                                     bool& nativeAdShown,
                                     std::span<const Ref<NativeAdDisplay>> panels) {
    if (isAdFree(services.prefs())) {
        return ScreenVariant::Plain;
    }
    CloudManager& switches = services.cloud();
    AdManager& ads = services.ads();
    ScreenVariant variant = ScreenVariant::Plain;
    if (switches.*canPlayNativeAd && ads.nativeLoaded) {
        for (const Ref<NativeAdDisplay>& panel : panels) {
            bindNativeAd(services, panel);
        }
        nativeAdShown = true;
        variant = ScreenVariant::NativeAdBound;
    } else if (switches.*canPlayNativeAd) {
        // With the switch on throughout, a first showing with no ad loaded gives
        // PlainWhileLoading, a second with one loaded binds it and sets the flag, and a third with
        // none loaded gives NativeAdKept.
        ads.requestForNewNativeAd();
        variant = nativeAdShown ? ScreenVariant::NativeAdKept : ScreenVariant::PlainWhileLoading;
    }
    // Comes after both reads of the switch, so one showing is decided on one set of values.
    switches.updateAdBooleans();
    return variant;
}

Ref<GameObject> showByVariantRule(Services& services, const Ref<GameObject>& plain,
                                  const Ref<GameObject>& withNativeAd,
                                  const Ref<NativeAdDisplay>& panel, NativeAdSwitch canPlayNativeAd,
                                  bool& nativeAdShown) {
    const ScreenVariant variant =
        applyScreenVariantRule(services, canPlayNativeAd, nativeAdShown, {&panel, 1});
    // Only the chosen object is activated; hiding the other variant is left to the caller.
    Ref<GameObject> shown = showsNativeAd(variant) && withNativeAd ? withNativeAd : plain;
    if (!shown) {
        logWarning("menu: the screen to show is missing; set both variants in MenuHandler");
        return shown;
    }
    shown->setActive(true);
    return shown;
}

}  // namespace leap
