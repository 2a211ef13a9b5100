/*
 * Brings the menus up when the main scene starts. awake claims the single instance and registers
 * it as the screens that the run, the rewards and the ads talk to; start then requests ads,
 * assigns the art, hands out the powerup gift, clears an ended special offer and shows the main
 * menu with its music. The offer check has to come before openSpecialOffersAtStart, which reads
 * the stored offer to decide whether to open the offers screen. Gift and offer are kept in the
 * preferences and passed to the cloud only while signed in.
 */
#include <cstdint>

#include "core/ad_free.hpp"
#include "core/period_timer.hpp"
#include "core/powerup_kind.hpp"
#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/services.hpp"
#include "core/tick_text.hpp"
#include "core/wallet.hpp"
#include "gameplay/sound_manager.hpp"
#include "menus/addressable_manager.hpp"
#include "menus/main_menu.hpp"
#include "menus/menu_handler.hpp"
#include "menus/menu_screen_access.hpp"
#include "platform/anim/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"

// The menus' start: what the main scene does once, in order, before the player sees it.
namespace leap {
namespace {

constexpr std::int32_t kFreePowerups = 5;
/// A count of this many parabola or shield powerups already holds back the gift.
constexpr std::int32_t kGiftHeldBackFrom = 5;

// Both entries have to be set; a player who owns just one of the two still gets the offers.
bool ownsRemoveAdsAndAllPlayers(const Services& services) {
    const auto& owned = services.purchases().nonConsumableItemsUnlocked;
    return owned[0] && owned[1];
}

// Forgets the offer and its start time together, so that no start time is left behind for a later
// offer to be measured against.
void clearSpecialOffer(Services& services) {
    const PrefStore prefs = services.prefs();
    prefs.setInt(keys::kSpecialOffer, 0);
    prefs.setString(keys::kSpecialOfferStartTime, "");
    prefs.deleteKey(keys::kSpecialOffer);
    prefs.deleteKey(keys::kSpecialOfferStartTime);
    CloudManager& cloud = services.cloud();
    if (cloud.isSignedIn()) {
        cloud.UpdateSpecialOfferStartTime("");
        cloud.UpdateSpecialOfferType("");
    }
}

}  // namespace

// The result can be null, so callers check it, as the refresh hook below does.
MenuHandler* MenuHandler::Instance(World& world) {
    return world.system<Services>().instances().find<MenuHandler>();
}

void MenuHandler::awake() {
    Services& services = world().system<Services>();
    // A second handler fails the claim, destroys itself and returns before it registers anything,
    // so the services keep reporting to the first.
    if (!services.instances().claim(*this)) {
        world().destroy(static_cast<Component&>(*this));
        return;
    }
    services.useScreens<RunScreens>(*this);
    services.useScreens<RewardScreens>(*this);
    services.useScreens<AdScreens>(*this);
    // The hook captures the world and not this handler, and looks the handler up on each call; one
    // that is gone is skipped instead of being reached through a stale pointer.
    services.setRefreshMenusHook([&world = world()] {
        if (MenuHandler* menu = Instance(world)) {
            menu->updateBothMainMenus();
        }
    });
}

void MenuHandler::onDestroy() {
    // Only the handler that holds the claim removes the hook. A duplicate destroyed by awake must
    // not take away the hook of the live one.
    if (Instance(world()) == this) {
        world().system<Services>().setRefreshMenusHook({});
    }
}

void MenuHandler::start() {
    AdManager& ads = world().system<Services>().ads();
    ads.RequestInterstitial(0);
    ads.RequestNativeAd();
    SetAndUpdateUserData();
    if (AddressableManager::exists(world())) {
        AddressableManager::Instance(world()).assignAddressableSprites();
    } else {
        logDebug("menu: no interface art holder; the screens keep their built-in pictures");
    }
    currentState = MenuStates::MAINMENU;
    giveFreePowerups();
    checkSpecialOfferExpiry();
    if (!isAdFree(PrefStore::of(world()))) {
        ads.RequestBanner();
    }
    switchMenu(MenuStates::MAINMENU);
    SoundManager& sound = SoundManager::Instance(world());
    if (sound.bg) {
        sound.bg->clip = sound.bgMusicHome;
        sound.bg->play();
    } else {
        logWarning("menu: the sound manager has no music source; no home music");
    }
    // This comes last because it may set the state to SPECIALOFFERS, which the steps above would
    // overwrite with MAINMENU.
    openSpecialOffersAtStart();
}

// The gift sets the count of each kind to 5 and does not add to it: with 2 parabolas and 3 shields
// the player ends up with 5 of both. With 5 parabolas and no shields nothing is given and the flag
// stays unset, so a later start can still give the gift once both counts are below 5.
void MenuHandler::giveFreePowerups() {
    const PrefStore prefs = PrefStore::of(world());
    if (prefs.getInt(keys::kFreePowerupsGiven) != 0 ||
        powerupCount(prefs, PowerupKind::Parabola) >= kGiftHeldBackFrom ||
        powerupCount(prefs, PowerupKind::Shield) >= kGiftHeldBackFrom) {
        return;
    }
    for (const PowerupKind kind : kPowerupKinds) {
        PrefStore::of(world()).setInt(powerupInfo(kind).countKey, kFreePowerups);
    }
    CloudManager& cloud = world().system<Services>().cloud();
    if (cloud.isSignedIn()) {
        for (const PowerupKind kind : kPowerupKinds) {
            cloud.UpdatePowerupCount(powerupInfo(kind).cloudName, kFreePowerups);
        }
    }
    // Written last, so the gift is marked as given only after the counts are stored.
    prefs.setInt(keys::kFreePowerupsGiven, 1);
}

void MenuHandler::checkSpecialOfferExpiry() {
    const PrefStore prefs = PrefStore::of(world());
    Services& services = world().system<Services>();
    if (ownsRemoveAdsAndAllPlayers(services)) {
        clearSpecialOffer(services);
        return;
    }
    const std::int32_t offer = prefs.getInt(keys::kSpecialOffer);
    if (offer == 0) {
        // With no offer stored this still removes a leftover start time.
        clearSpecialOffer(services);
        return;
    }
    const std::uint64_t start = savedPeriodStart(prefs, keys::kSpecialOfferStartTime);
    // An offer with exactly 0 seconds left is kept; only a negative remainder clears it.
    if (periodRemainingSeconds(start, specialOffers.lengthMs(offer), nowTicks(services)) < 0.0f) {
        clearSpecialOffer(services);
    }
}

void MenuHandler::openSpecialOffersAtStart() {
    if (ownsRemoveAdsAndAllPlayers(world().system<Services>())) {
        for (const Ref<Button>& button : specialOffersButton) {
            if (!button) {
                continue;
            }
            button->setInteractable(false);
            for (Transform* child : button->transform().children()) {
                // The search takes in hidden objects and stops at the first child that has an
                // Animator, so one animated object per button is switched off.
                if (auto* animated = child->gameObject().getComponentInChildren<Animator>(true)) {
                    animated->gameObject().setActive(false);
                    break;
                }
            }
        }
        return;
    }
    // Any other value means that an offer is still running, and then the screen does not open by
    // itself.
    if (PrefStore::of(world()).getInt(keys::kSpecialOffer) == 0) {
        onClickSpecialOffers();
    }
}

}  // namespace leap
