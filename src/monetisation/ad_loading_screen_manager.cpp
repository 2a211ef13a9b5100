/*
 * Picks a random look for the ad-loading screen whenever it is enabled and hides it when the wait
 * runs out. The handle in `adLoadingScreenTurnOff` links the two ways the wait can end: hiding the
 * screen early stops the routine, while a routine that runs to its end clears the handle itself.
 */
#include "monetisation/ad_loading_screen_manager.hpp"

#include "core/services.hpp"
#include "monetisation/ad_screens.hpp"
#include "monetisation/google_ads_manager.hpp"
#include "platform/anim/tween.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/random.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/image.hpp"

namespace leap {
namespace {

// An index past the end hides all the objects; unset entries are skipped but still count as
// positions.
void showOnly(const std::vector<Ref<GameObject>>& objects, std::size_t shown) {
    for (std::size_t index = 0; index < objects.size(); ++index) {
        if (objects[index]) {
            objects[index]->setActive(index == shown);
        }
    }
}

}  // namespace

void AdLoadingScreenManager::onEnable() {
    if (!Platforms.empty() && Platforms.front()) {
        // The tween is looked up from the first platform, whichever platform is drawn below.
        if (auto* tween = Platforms.front()->getComponentInParent<Tween>()) {
            tween->resetToBeginning();
            tween->playForward();
        }
    }
    const auto platform = static_cast<std::size_t>(world().random().range(0, 3));
    const auto character = static_cast<std::size_t>(world().random().range(0, 7));
    showOnly(Platforms, platform);
    // Without a background at the drawn index, the image keeps the sprite it had.
    if (BG && platform < BGs.size()) {
        BG->setSprite(BGs[platform]);
    }
    showOnly(characters, character);
    adLoadingScreenTurnOff = startRoutine(turnOff());
}

void AdLoadingScreenManager::onDisable() {
    if (adLoadingScreenTurnOff) {
        stopRoutine(*adLoadingScreenTurnOff);
        adLoadingScreenTurnOff.reset();
    }
}

Routine AdLoadingScreenManager::turnOff() {
    co_await waitForSeconds(kGiveUpSeconds);
    // Cleared before the screen is hidden, so `onDisable` does not try to stop the routine that is
    // still running.
    adLoadingScreenTurnOff.reset();
    if (GoogleAdsManager::exists(world())) {
        GoogleAdsManager& ads = GoogleAdsManager::Instance(world());
        AdScreens* screens = world().system<Services>().screens<AdScreens>();
        if (ads.isAdCalledRewarded && screens != nullptr) {
            screens->showAdsErrorPanel();
        }
        // Giving up marks the splash interstitial as done whichever ad was being waited for.
        if (!ads.splashInterstitialDone) {
            ads.splashInterstitialDone = true;
        }
    }
    // Hiding the screen ends this routine, so it comes last.
    gameObject().setActive(false);
}

}  // namespace leap
