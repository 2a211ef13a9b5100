/*
 * Decides whether a button press brings up an interstitial and whether the restart behind it must
 * wait, then runs that restart late or at once.
 */
#include "menus/interstitial_at_button.hpp"

#include "core/ad_free.hpp"
#include "core/services.hpp"
#include "monetisation/ads_initializer.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/world.hpp"

namespace leap {

bool interstitialAtButton(World& world, bool canPlayAd) {
    Services& services = world.system<Services>();
    if (isAdFree(services.prefs())) {
        return false;
    }
    if (canPlayAd) {
        AdsInitializer::Instance(world).ShowAdInterstitial();
    }
    services.cloud().updateAdBooleans();
    return true;
}

void interstitialThenRestart(Component& screen, bool canPlayAd, std::string_view delayedCallName,
                             const std::function<void()>& restart) {
    // The result depends on the ad-free state alone, so the delay applies even when canPlayAd is
    // false.
    if (interstitialAtButton(screen.world(), canPlayAd)) {
        screen.invoke(delayedCallName, restart, kRestartDelaySeconds);
    } else {
        restart();
    }
}

}  // namespace leap
