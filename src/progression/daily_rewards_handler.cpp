/*
 * Runs a saved seven-card reward cycle against a wall-clock period. start() reloads the card, the
 * period's start and the collected flag; update() then polls Ready(), which rolls the period over,
 * while a collect pays the highlighted card and moves on by one. Both paths share the collect
 * button's interactable state: a collect closes it, and Ready() reads it to tell a collected
 * period from a missed one. Ready() therefore has to run before the button is opened again.
 */
#include "progression/daily_rewards_handler.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "core/characters.hpp"
#include "core/period_timer.hpp"
#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/services.hpp"
#include "core/tick_text.hpp"
#include "core/wallet.hpp"
#include "gameplay/checked_steps.hpp"
#include "platform/anim/animator.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "progression/reward_screens.hpp"

namespace leap {
namespace {

constexpr float kRewardGivenPanelDelaySeconds = 1.0f;
constexpr float kClaimEffectScale = 70.0f;
// Index of the seventh card. kCycle ends one short of it, so this card is paid by its own branch
// and never looked up there.
constexpr int kLastCard = 6;
constexpr int kLastCardCoins = 1000;

struct CardReward {
    bool gems;
    std::int32_t amount;
};

/// What cards 0 to 5 pay; the last card gives a character once, then coins.
constexpr std::array<CardReward, 6> kCycle{
    {{false, 200}, {true, 5}, {false, 400}, {false, 600}, {true, 8}, {false, 800}}};

void setChildActive(const Ref<Image>& card, const char* child, bool active) {
    if (!card) {
        return;
    }
    if (Transform* found = card->transform().find(child)) {
        found->gameObject().setActive(active);
    }
}

void enableImage(const Ref<Image>& image, bool enabled) {
    if (image) {
        image->setEnabled(enabled);
    }
}

void enableAnimator(const Ref<Animator>& animator, bool enabled) {
    if (animator) {
        animator->setEnabled(enabled);
    }
}

}  // namespace

void DailyRewardsHandler::start() {
    const PrefStore prefs = PrefStore::of(world());
    selectedReward = prefs.getInt(keys::kSelectedReward, keys::kSelectedRewardDefault);
    // A negative card matches no index, so highlighting it would put the unselected sprite on
    // every card.
    if (selectedReward >= 0) {
        highlightSelectedCard();
    }
    // Matches what payReward() will do: once a character was given, or none is left to give, the
    // last card pays coins.
    if (prefs.getInt(keys::kPlayerRewarded) == 1 || !firstCharacterNotOwned(prefs)) {
        showCoinFaceOfLastCard();
    }
    lastTimeClicked = savedPeriodStart(prefs, keys::kLastTimeClicked);
    // This has to come before Ready(), which takes a closed button as the sign of a collect; left
    // open, it would send a collected cycle back to card 0.
    if (prefs.getInt(keys::kRewardCollected) == 1) {
        setCollectOpen(false);
    }
    if (Ready()) {
        setCollectOpen(true);
    }
}

void DailyRewardsHandler::update() {
    if (Ready()) {
        setCollectOpen(true);
    }
}

bool DailyRewardsHandler::Ready() {
    Services& services = world().system<Services>();
    if (!isPeriodOver(lastTimeClicked, static_cast<std::int64_t>(msToWait), nowTicks(services))) {
        return false;
    }
    const PrefStore prefs = services.prefs();
    // The new period counts from now, not from the end of the old one, so a long absence rolls
    // over once: three days away open one reward, not three.
    lastTimeClicked = nowTicks(services);
    prefs.setString(keys::kLastTimeClicked, tickText(lastTimeClicked));
    // The flag belongs to the old period; if it stayed, a restart would close the button on the
    // new reward.
    prefs.deleteKey(keys::kRewardCollected);
    // A closed button means the last reward was collected and the card already moved on, so it
    // stands. An open button, or none at all, restarts the cycle at card 0.
    if (CollectButton && !CollectButton->interactable()) {
        return true;
    }
    selectedReward = 0;
    prefs.setInt(keys::kSelectedReward, selectedReward);
    highlightSelectedCard();
    return true;
}

void DailyRewardsHandler::ClickToCollectReward() {
    const PrefStore prefs = PrefStore::of(world());
    if (claimVFX && CollectButton) {
        GameObject& effect = world().instantiate(claimVFX, &CollectButton->transform());
        effect.transform().setLocalPosition({0.0f, 0.0f, 0.0f});
        effect.transform().setLocalScale({kClaimEffectScale, kClaimEffectScale, kClaimEffectScale});
    }
    setCollectOpen(false);
    prefs.setInt(keys::kRewardCollected, 1);
    invoke(&DailyRewardsHandler::showRewardGivenPanel, kRewardGivenPanelDelaySeconds,
           "showRewardGivenPanel");
    // Runs before selectedReward moves on, because it pays the card that field names. Its message
    // is written well before the delayed panel shows.
    payReward();
    // Card 2 goes on to 3 and card 6 wraps to 0; from -1, where nothing was paid, it becomes 0.
    selectedReward = selectedReward >= kLastCard ? 0 : selectedReward + 1;
    prefs.setInt(keys::kSelectedReward, selectedReward);
    highlightSelectedCard();
}

void DailyRewardsHandler::payReward() {
    const PrefStore prefs = PrefStore::of(world());
    Services& services = world().system<Services>();
    if (selectedReward < 0 || selectedReward > kLastCard) {
        logWarning("progression: daily rewards: card " + std::to_string(selectedReward) +
                   " is not in the cycle; nothing is paid");
        return;
    }
    if (selectedReward == kLastCard && prefs.getInt(keys::kPlayerRewarded) == 0) {
        // The character counts as given only when one was found; otherwise the flag stays 0 and
        // the code below pays the coins.
        if (const std::optional<int> character = firstCharacterNotOwned(prefs)) {
            prefs.setString(keys::characterFlag(*character), keys::kTrue);
            CloudManager& cloud = services.cloud();
            if (cloud.isSignedIn()) {
                cloud.UpdateCharacters(*character, true);
            }
            prefs.setInt(keys::kPlayerRewarded, 1);
            showCoinFaceOfLastCard();
            setText(rewardGivenText, "You got 1 free player!");
            return;
        }
    }
    // Card 4 reads {true, 8} and pays 8 gems; card 6 pays 1000 coins. The range check above keeps
    // the index within kCycle.
    const CardReward reward = selectedReward == kLastCard
                                  ? CardReward{false, kLastCardCoins}
                                  : kCycle[static_cast<std::size_t>(selectedReward)];
    reward.gems ? addGems(services, reward.amount) : addCoins(services, reward.amount);
    refreshMenus(services);
    setText(rewardGivenText,
            "You got " + std::to_string(reward.amount) + (reward.gems ? " gems!" : " coins!"));
}

void DailyRewardsHandler::showRewardGivenPanel() {
    setActive(RewardGivenPanel, true);
}

void DailyRewardsHandler::onClickBackDailyRewardScreen() {
    clickBackToMainMenu(world());
}

void DailyRewardsHandler::setCollectOpen(bool open) {
    if (CollectButton) {
        CollectButton->setInteractable(open);
    }
    enableImage(RewardReadyEffect, open);
    enableImage(RewardReadyEffectWithNativeAdPanel, open);
    enableAnimator(RewardReadyBoxAnimation, open);
    enableAnimator(RewardReadyBoxAnimationWithNativeAdPanel, open);
}

void DailyRewardsHandler::highlightSelectedCard() {
    for (std::size_t card = 0; card < RewardCards.size(); ++card) {
        if (RewardCards[card]) {
            RewardCards[card]->setSprite(
                static_cast<int>(card) == selectedReward ? selectedSprite : UnSelectedSprite);
        }
    }
}

void DailyRewardsHandler::showCoinFaceOfLastCard() {
    if (RewardCards.size() <= static_cast<std::size_t>(kLastCard)) {
        return;
    }
    const Ref<Image>& card = RewardCards[static_cast<std::size_t>(kLastCard)];
    setChildActive(card, "PlayerImage", false);
    setChildActive(card, "Text", false);
    setChildActive(card, "CoinsImage", true);
    setChildActive(card, "AmountText", true);
}

}  // namespace leap
