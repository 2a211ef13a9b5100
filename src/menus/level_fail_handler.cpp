/*
 * Presents a failed run, offers a revive through a rewarded ad, and closes the run on Restart or
 * Home. The run's selectedMode steers the distance readouts, the layout and whether leaving
 * settles the run. The saved best distance is only read while the screen opens and is written by
 * settleInfiniteRun() on leaving; the "NEW BEST!" comparison relies on that order. Both ways out
 * settle first, then end the run, then hide the screen and deal with the interstitial.
 */
#include "menus/level_fail_handler.hpp"

#include <string>

#include "analytics/analytics_events.hpp"
#include "analytics/analytics_facade.hpp"
#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/services.hpp"
#include "core/wallet.hpp"
#include "gameplay/scene_handler.hpp"
#include "gameplay/sound_manager.hpp"
#include "menus/interstitial_at_button.hpp"
#include "menus/run_lookup.hpp"
#include "monetisation/ads_initializer.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace leap {
namespace {

inline constexpr int kInfiniteMode = 1;
// Local offsets, in canvas units, that make room for the distance bar in Infinite mode.
inline constexpr float kSadCharacterXClassic = 0.0f;
inline constexpr float kSadCharacterXInfinite = -165.0f;
inline constexpr float kReviveButtonYClassic = 225.0f;
inline constexpr float kReviveButtonYInfinite = 145.0f;

}  // namespace

void LevelFailHandler::onEnable() {
    SceneHandler* run = liveRunController(world(), "level fail");
    if (run == nullptr) {
        return;
    }
    showPoseAndStopMusic(world(), sadCharacter, sadCharacters, run->selectedPlayerNumber,
                         "level fail");
    if (reviveBtn) {
        // A run that has used its revive gets the button greyed out.
        reviveBtn->setInteractable(!run->isRevivedOnce);
    }
    const bool infinite = run->selectedMode == kInfiniteMode;
    if (infinite && DistanceText) {
        DistanceText->setText(std::to_string(run->distanceCovered));
    }
    if (DistanceBar) {
        DistanceBar->setActive(infinite);
    }
    if (BestDistanceText) {
        const int best = PrefStore::of(world()).getInt(keys::kMaxDistanceCovered);
        // The comparison is strict: with a saved best of 300, a distance of 300 shows "BEST 300"
        // and 301 shows "NEW BEST!".
        BestDistanceText->setText(run->distanceCovered > best ? std::string("NEW BEST!")
                                                              : "BEST " + std::to_string(best));
        BestDistanceText->gameObject().setActive(infinite);
    }
    // The variant without an ad panel shifts the character sideways, the one with a panel moves
    // the revive button vertically. Both modes write a position, so a character left at -165 by an
    // Infinite run returns to 0 for a Classic one.
    if (!nativeAdPanel && sadCharacter) {
        Transform& pose = sadCharacter->transform();
        Vec3 at = pose.localPosition();
        at.x = infinite ? kSadCharacterXInfinite : kSadCharacterXClassic;
        pose.setLocalPosition(at);
    } else if (nativeAdPanel && reviveBtn) {
        Transform& button = reviveBtn->transform();
        Vec3 at = button.localPosition();
        at.y = infinite ? kReviveButtonYInfinite : kReviveButtonYClassic;
        button.setLocalPosition(at);
    }
}

void LevelFailHandler::onClickRestart() {
    playButtonClick(world());
    reportDesignEvent(world().system<Services>(), events::kGameOverRestartButton);
    if (SceneHandler* run = liveRunController(world(), "level fail restart")) {
        if (run->selectedMode == kInfiniteMode) {
            // Settling reads the distance and coins from the run, so it comes before endRun(). In
            // other modes this handler pays no coins.
            settleInfiniteRun(*run);
        }
        run->endRun();
    }
    gameObject().setActive(false);
    // For an ad-free player the restart happens inside this call, so the old run must already be
    // settled and ended.
    interstitialThenRestart(
        *this, world().system<Services>().cloud().canPlayAd_RestartButton_LevelFailScreen,
        "restartWithDelay", [this] { restartWithDelay(); });
}

void LevelFailHandler::onClickHome() {
    playButtonClick(world());
    reportDesignEvent(world().system<Services>(), events::kGameOverHomeButton);
    SceneHandler* run = liveRunController(world(), "level fail home");
    if (run != nullptr) {
        if (run->selectedMode == kInfiniteMode) {
            settleInfiniteRun(*run);
        }
        run->backToMenu();
    }
    gameObject().setActive(false);
    // Home starts no new run, so the returned wait hint is not needed.
    interstitialAtButton(world(),
                         world().system<Services>().cloud().canPlayAd_HomeButton_LevelFailScreen);
}

void LevelFailHandler::onClickRevive() {
    reportDesignEvent(world().system<Services>(), events::kGameOverAnotherChanceButton);
    // Nothing about the run changes here; the press only requests the ad.
    AdsInitializer::Instance(world()).ShowAd(RewardedAdType::REVIVE);
}

void LevelFailHandler::saveReward() {
    if (SceneHandler* run = liveRunController(world(), "level fail reward")) {
        addCoins(world().system<Services>(), run->coinsBeforeFall);
    }
}

void LevelFailHandler::restartWithDelay() {
    if (SceneHandler* run = liveRunController(world(), "restart")) {
        run->restartLevel();
    }
}

void LevelFailHandler::settleInfiniteRun(const SceneHandler& run) {
    const PrefStore prefs = PrefStore::of(world());
    // An equal distance is not a new best, so it neither rewrites the saved value nor sends a
    // score. The score goes out only for a signed-in player, while the local best is kept
    // regardless.
    if (run.distanceCovered > prefs.getInt(keys::kMaxDistanceCovered)) {
        prefs.setInt(keys::kMaxDistanceCovered, run.distanceCovered);
        CloudManager& cloud = world().system<Services>().cloud();
        if (cloud.isSignedIn()) {
            cloud.updateScoreFunc(run.distanceCovered);
        }
    }
    // The coins are paid whether or not the best was beaten.
    saveReward();
}

}  // namespace leap
