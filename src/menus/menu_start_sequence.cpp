#include <cstdint>

#include "core/ad_free.hpp"
#include "core/period_timer.hpp"
#include "core/powerup_kind.hpp"
#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/services.hpp"
#include "core/wallet.hpp"
#include "gameplay/sound_manager.hpp"
#include "menus/addressable_manager.hpp"
#include "menus/main_menu.hpp"
#include "menus/menu_handler.hpp"
#include "menus/menu_screen_access.hpp"
#include "platform/anim/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/transform.hpp"
#include "platform/ui/button.hpp"

// The menus' start: what the main scene does once, in order, before the player sees it.
namespace leap {
namespace {

constexpr std::int32_t kFreePowerups = 5;
/// A count of this many parabola or shield powerups already holds back the gift.
constexpr std::int32_t kGiftHeldBackFrom = 5;

bool ownsRemoveAdsAndAllPlayers() {
    const auto& owned = Services::current().purchases().nonConsumableItemsUnlocked;
    return owned[0] && owned[1];
}

void clearSpecialOffer() {
    PrefStore::setInt(keys::kSpecialOffer, 0);
    PrefStore::setString(keys::kSpecialOfferStartTime, "");
    PrefStore::deleteKey(keys::kSpecialOffer);
    PrefStore::deleteKey(keys::kSpecialOfferStartTime);
    CloudManager& cloud = Services::current().cloud();
    if (cloud.isSignedIn()) {
        cloud.UpdateSpecialOfferStartTime("");
        cloud.UpdateSpecialOfferType("");
    }
}

}  // namespace

void MenuHandler::awake() {
    if (Instance && Instance.get() != this) {
        destroy(static_cast<Component&>(*this));
        return;
    }
    Instance = this;
    Services& services = world().system<Services>();
    services.useScreens<RunScreens>(*this);
    services.useScreens<RewardScreens>(*this);
    services.useScreens<AdScreens>(*this);
    services.setRefreshMenusHook([] {
        if (Instance) {
            Instance->updateBothMainMenus();
        }
    });
}

void MenuHandler::onDestroy() {
    if (Instance.get() == this) {
        world().system<Services>().setRefreshMenusHook({});
    }
}

void MenuHandler::start() {
    AdManager& ads = world().system<Services>().ads();
    ads.RequestInterstitial(0);
    ads.RequestNativeAd();
    SetAndUpdateUserData();
    if (AddressableManager::exists()) {
        AddressableManager::Instance().assignAddressableSprites();
    } else {
        logDebug("menu: no interface art holder; the screens keep their built-in pictures");
    }
    currentState = MenuStates::MAINMENU;
    giveFreePowerups();
    checkSpecialOfferExpiry();
    if (!isAdFree()) {
        ads.RequestBanner();
    }
    switchMenu(MenuStates::MAINMENU);
    SoundManager& sound = SoundManager::Instance();
    if (sound.bg) {
        sound.bg->clip = sound.bgMusicHome;
        sound.bg->play();
    } else {
        logWarning("menu: the sound manager has no music source; no home music");
    }
    openSpecialOffersAtStart();
}

void MenuHandler::giveFreePowerups() {
    if (PrefStore::getInt(keys::kFreePowerupsGiven) != 0 ||
        powerupCount(PowerupKind::Parabola) >= kGiftHeldBackFrom ||
        powerupCount(PowerupKind::Shield) >= kGiftHeldBackFrom) {
        return;
    }
    for (const PowerupKind kind : kPowerupKinds) {
        PrefStore::setInt(powerupInfo(kind).countKey, kFreePowerups);
    }
    CloudManager& cloud = world().system<Services>().cloud();
    if (cloud.isSignedIn()) {
        for (const PowerupKind kind : kPowerupKinds) {
            cloud.UpdatePowerupCount(powerupInfo(kind).cloudName, kFreePowerups);
        }
    }
    PrefStore::setInt(keys::kFreePowerupsGiven, 1);
}

void MenuHandler::checkSpecialOfferExpiry() {
    if (ownsRemoveAdsAndAllPlayers()) {
        clearSpecialOffer();
        return;
    }
    const std::int32_t offer = PrefStore::getInt(keys::kSpecialOffer);
    if (offer == 0) {
        clearSpecialOffer();
        return;
    }
    const std::uint64_t start = savedPeriodStart(keys::kSpecialOfferStartTime);
    if (periodRemainingSeconds(start, specialOffers.lengthMs(offer)) < 0.0f) {
        clearSpecialOffer();
    }
}

void MenuHandler::openSpecialOffersAtStart() {
    if (ownsRemoveAdsAndAllPlayers()) {
        for (const Ref<Button>& button : specialOffersButton) {
            if (!button) {
                continue;
            }
            button->setInteractable(false);
            for (Transform* child : button->transform().children()) {
                if (auto* animated = child->gameObject().getComponentInChildren<Animator>(true)) {
                    animated->gameObject().setActive(false);
                    break;
                }
            }
        }
        return;
    }
    if (PrefStore::getInt(keys::kSpecialOffer) == 0) {
        onClickSpecialOffers();
    }
}

}  // namespace leap
