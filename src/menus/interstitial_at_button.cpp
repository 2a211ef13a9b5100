#include "menus/interstitial_at_button.hpp"

#include "core/ad_free.hpp"
#include "core/services.hpp"
#include "monetisation/ads_initializer.hpp"
#include "platform/engine/component.hpp"

namespace leap {

bool interstitialAtButton(bool canPlayAd) {
    if (isAdFree()) {
        return false;
    }
    if (canPlayAd) {
        AdsInitializer::Instance().ShowAdInterstitial();
    }
    Services::current().cloud().updateAdBooleans();
    return true;
}

void interstitialThenRestart(Component& screen, bool canPlayAd, std::string_view delayedCallName,
                             const std::function<void()>& restart) {
    if (interstitialAtButton(canPlayAd)) {
        screen.invoke(delayedCallName, restart, kRestartDelaySeconds);
    } else {
        restart();
    }
}

}  // namespace leap
