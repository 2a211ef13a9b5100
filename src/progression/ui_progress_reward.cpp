/*
 * Turns a press on a reward row's claim button into a grant. The row's labels are the source of
 * the data: the reward type picks a branch, the amount or character number is parsed from the
 * reward label, and the level under which the claim is saved is parsed from the level label.
 * Changing how those labels are written therefore changes what is granted and saved. The parsing
 * helpers give an empty result, not 0, for text they cannot read, so an unreadable amount grants
 * nothing and is logged.
 */
#include "progression/ui_progress_reward.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string>

#include "core/powerup_kind.hpp"
#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/services.hpp"
#include "core/wallet.hpp"
#include "gameplay/checked_steps.hpp"
#include "gameplay/sound_manager.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "progression/claim_vfx.hpp"
#include "progression/progress_reward_handler.hpp"

namespace leap {
namespace {

/// The whole number a label shows, if it shows one.
std::optional<int> numberIn(const Ref<Text>& label) {
    if (!label) {
        return std::nullopt;
    }
    const std::string& text = label->text();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "250" gives 250, while "250 gems", "#4", an empty label
    // or a value too large for int give nothing.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

/// The first decimal digit a label shows, if any.
std::optional<int> firstDigitIn(const Ref<Text>& label) {
    if (!label) {
        return std::nullopt;
    }
    const std::string& text = label->text();
    // The lambda takes an unsigned char because std::isdigit is undefined for negative values,
    // which a plain char can hold for non-ASCII text. "#4" gives 4.
    const auto digit =
        std::find_if(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
    if (digit == text.end()) {
        return std::nullopt;
    }
    return *digit - '0';
}

void unlockCharacterNumber(int number, World& world) {
    // Labels count characters from 1 and the saved flags from 0, so "#4" unlocks index 3. Both
    // ends of the range are allowed; outside it no flag is written.
    const int index = number - 1;
    if (index < keys::kFirstFlaggedCharacter || index > keys::kLastCharacter) {
        logWarning("progression: progress rewards: no character number " + std::to_string(number) +
                   " to unlock");
        return;
    }
    PrefStore::of(world).setString(keys::characterFlag(index), keys::kTrue);
    CloudManager& cloud = world.system<Services>().cloud();
    // The local flag above is set whether or not the player is signed in; the cloud is told only
    // when signed in.
    if (cloud.isSignedIn()) {
        cloud.UpdateCharacters(index, true);
    }
}

}  // namespace

void UI_ProgressReward::onClickClaim() {
    if (auto* screen = getComponentInParent<ProgressRewardHandler>(); screen && claimButton) {
        spawnClaimVFX(claimVFX, claimButton->transform(), screen->transform());
    }
    const std::optional<int> amount = numberIn(rewardCount);
    // Runs the given grant with the amount read from the label, or logs when there is none, so the
    // amount branches below need no check of their own.
    const auto grantAmount = [&](auto&& grant) {
        if (amount) {
            grant(*amount);
        } else {
            logWarning("progression: progress rewards: the row shows no amount to grant");
        }
    };
    switch (rewardType) {
        case RewardType::GEM:
            grantAmount([&services = world().system<Services>()](int n) { addGems(services, n); });
            break;
        case RewardType::COINS:
            grantAmount([&services = world().system<Services>()](int n) { addCoins(services, n); });
            break;
        case RewardType::CHARACTERUNLOCK:
            // This label reads "#" and a number, which numberIn refuses, so the digit is searched
            // for instead.
            if (const std::optional<int> number = firstDigitIn(rewardCount)) {
                unlockCharacterNumber(*number, world());
            }
            break;
        // The environment rewards set a fixed flag; their label holds a name, so no amount is read
        // from it.
        case RewardType::ENVIRONMENTUNLOCK1:
            PrefStore::of(world()).setInt(keys::kEnv2, 1);
            break;
        case RewardType::ENVIRONMENTUNLOCK2:
            PrefStore::of(world()).setInt(keys::kEnv3, 1);
            break;
        case RewardType::SHIELDPOWER:
            grantAmount([&services = world().system<Services>()](int n) {
                addPowerups(services, PowerupKind::Shield, n);
            });
            break;
        case RewardType::INVINCIBILITYPOWER:
            grantAmount([&services = world().system<Services>()](int n) {
                addPowerups(services, PowerupKind::Invincibility, n);
            });
            break;
        case RewardType::TRAJACTORYPOWER:
            grantAmount([&services = world().system<Services>()](int n) {
                addPowerups(services, PowerupKind::Parabola, n);
            });
            break;
    }
    setActive(objectOf(claimButton), false);
    if (claimedImage) {
        claimedImage->gameObject().setActive(true);
    }
    // The claim is saved under the level number, not the reward type, so each level has one mark
    // of its own.
    if (const std::optional<int> level = numberIn(levelNumber)) {
        PrefStore::of(world()).setInt(keys::isRewardeClaimed(*level), 1);
    } else {
        logWarning("progression: progress rewards: the row shows no level; the claim is not saved");
    }
    playButtonClick(world());
}

}  // namespace leap
