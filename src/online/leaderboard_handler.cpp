/*
 * Runs the leaderboard screen's countdown, name field and event reward. Each frame the time left
 * is worked out from the cloud manager's closing date, and the end of the event starts one
 * leaderboard load. A load that finds a pending reward calls back with the place, which is kept
 * while the reward screen is open, and the collect pays by that place, so the reward must be shown
 * before it can be collected. Enabling the screen rearms the reload and asks for the event record
 * when no event runs.
 */
#include "online/leaderboard_handler.hpp"

#include <cstddef>

#include "core/cloud_manager.hpp"
#include "core/invariant_date_time.hpp"
#include "core/powerup_kind.hpp"
#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/services.hpp"
#include "core/wallet.hpp"
#include "gameplay/sound_manager.hpp"
#include "menus/menu_handler.hpp"
#include "online/leaderboard_content.hpp"
#include "online/reward_slots.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/text.hpp"

namespace leap {
namespace {

constexpr const char* kNewEventComingSoon = "New event coming soon";
/// The end-of-event reload comes once this little is left, or less.
constexpr std::int64_t kReloadWithinTicks = 30'000;
constexpr float kClaimEffectScale = 70.0f;
constexpr float kRewardScreenCloseSeconds = 1.0f;

// There is no default case, so a kind added to the enum pays nothing until it gets a case here.
void grant(World& world, EventRewardKind kind, int amount) {
    switch (kind) {
        case EventRewardKind::GEMS:
            addGems(world.system<Services>(), amount);
            return;
        case EventRewardKind::COINS:
            addCoins(world.system<Services>(), amount);
            return;
        case EventRewardKind::INVINCIBILITY:
            addPowerups(world.system<Services>(), PowerupKind::Invincibility, amount);
            return;
        case EventRewardKind::SHIELD:
            addPowerups(world.system<Services>(), PowerupKind::Shield, amount);
            return;
        case EventRewardKind::PARABOLA:
            addPowerups(world.system<Services>(), PowerupKind::Parabola, amount);
            return;
    }
}

}  // namespace

// Callers must be ready for null, which they get while no handler is registered.
LeaderboardHandler* LeaderboardHandler::Instance(World& world) {
    return world.system<Services>().instances().find<LeaderboardHandler>();
}

void LeaderboardHandler::awake() {
    // The first handler to claim the place keeps it; a later one removes itself. The cast passes
    // the component and not its game object.
    if (!world().system<Services>().instances().claim(*this)) {
        world().destroy(static_cast<Component&>(*this));
    }
}

void LeaderboardHandler::onNameEdited(const std::string& name) {
    CloudManager& cloud = world().system<Services>().cloud();
    // True when the name was accepted, not when someone else uses it. An unchanged name counts as
    // accepted without asking the cloud manager for a change.
    const bool taken = name == cloud.displayName() || cloud.changeDisplayName(name);
    if (nameHint) {
        nameHint->setActive(!taken);
    }
    // A refused name is replaced by the current one, so the field does not keep a name the player
    // does not have.
    if (!taken && nameField) {
        nameField->setText(cloud.displayName());
    }
}

void LeaderboardHandler::onDestroy() {
    world().system<Services>().instances().release(*this);
}

// Called every frame, so the date is parsed only when its text changes. A text that cannot be
// parsed is remembered as well and gives nothing without another attempt. An empty date gives
// nothing and leaves the remembered one in place.
std::optional<std::uint64_t> LeaderboardHandler::closingTicks() {
    const std::string& closing = world().system<Services>().cloud().currentEventClosingDate;
    if (closing.empty()) {
        return std::nullopt;
    }
    if (closing != parsedClosingDate_) {
        parsedClosingDate_ = closing;
        parsedClosingTicks_ = parseInvariantDateTime(closing);
    }
    return parsedClosingTicks_;
}

void LeaderboardHandler::onEnable() {
    Services& services = world().system<Services>();
    if (nameRow) {
        nameRow->setActive(services.hasCloudClient());
    }
    if (nameHint) {
        nameHint->setActive(false);
    }
    // A field the player is typing in keeps its text.
    if (nameField && !nameField->isFocused()) {
        nameField->setText(services.cloud().displayName());
    }
    // Forgetting the last countdown makes the next one write its text even if the value is the
    // same, since the label may hold the "coming soon" text by then.
    shownCountdown_.reset();
    const std::optional<std::uint64_t> closes = closingTicks();
    const bool eventRuns = closes && *closes >= services.clock().nowTicks();
    if (!eventRuns) {
        if (timerText) {
            timerText->setText(kNewEventComingSoon);
        }
        // The answer is not awaited: `update` reads the closing date afresh each frame and starts
        // counting once a new one is there.
        services.cloud().GetEventClosingDate();
    }
    // Allows one end-of-event load each time the screen is enabled.
    leaderbaordCalled = false;
}

void LeaderboardHandler::update() {
    const std::optional<std::uint64_t> closes = closingTicks();
    if (!closes) {
        return;
    }
    // Both values are made signed before subtracting, because an unsigned difference would wrap to
    // a huge number once the event is over. Closing at 1,000 with the clock at 1,500 gives -500,
    // which skips the countdown and still reaches the reload.
    const auto remaining = static_cast<std::int64_t>(*closes) -
                           static_cast<std::int64_t>(world().system<Services>().clock().nowTicks());
    if (remaining > 0) {
        showCountdown(remaining);
    }
    // Frames are far longer than the last few milliseconds, so the end is caught on the
    // first frame at or past it, not only inside them.
    if (remaining <= kReloadWithinTicks && !leaderbaordCalled) {
        // Set before the call and cleared only in `onEnable`; without it every later frame would
        // start another load.
        leaderbaordCalled = true;
        world().system<Services>().cloud().onClickLeaderboardButton();
    }
}

void LeaderboardHandler::showCountdown(std::int64_t remainingTicks) {
    const EventCountdown countdown = EventCountdown::fromTicks(remainingTicks);
    // After a reset this holds nothing and equals no countdown, so the text is written; otherwise
    // an unchanged value leaves the label alone.
    if (shownCountdown_ == countdown) {
        return;
    }
    shownCountdown_ = countdown;
    if (timerText) {
        timerText->setText(countdown.text());
    }
}

// The result is a view into the handler's own lists, valid only while they are not changed. Any
// other rank gives an empty view, so loops over it do nothing.
std::span<const int> LeaderboardHandler::rewardFor(int rank) const {
    switch (rank) {
        case 1:
            return RewardForPosition1;
        case 2:
            return RewardForPosition2;
        case 3:
            return RewardForPosition3;
        default:
            return {};
    }
}

void LeaderboardHandler::RewardForEventWin(int rank) {
    if (rank < 1 || rank > 3) {
        logWarning("leaderboard: no event reward for place " + std::to_string(rank));
        return;
    }
    // The collect looks up kinds and amounts by this place, so it has to be set before the button
    // can be pressed.
    _rank = rank;
    const auto index = static_cast<std::size_t>(rank - 1);
    // All badges go off first, since the screen may have been opened for a different place before.
    // Place 1 then lights badge 0.
    for (const Ref<GameObject>& badge : Badges) {
        if (badge) {
            badge->setActive(false);
        }
    }
    if (index < Badges.size() && Badges[index]) {
        Badges[index]->setActive(true);
    }
    const MenuHandler* menu = MenuHandler::Instance(world());
    if (chest && menu != nullptr && index < menu->rewardChests.size()) {
        chest->setSprite(menu->rewardChests[index]);
    }
    fillRewardSlots(rewardFor(rank), assetImages, Assets, Amount);
    // The loads that check a closed event settle it before they show its reward, so the
    // button can open again for the next event's reward without paying one twice.
    if (collectButton) {
        collectButton->setInteractable(true);
    }
    if (rewardGivenScreen) {
        rewardGivenScreen->setActive(true);
    }
}

void LeaderboardHandler::onClickCollectReward() {
    // A disabled button means this reward was already taken, so a second click ends here before
    // anything is paid.
    if (collectButton && !collectButton->interactable()) {
        return;
    }
    if (timerText) {
        timerText->setText(kNewEventComingSoon);
    }
    if (collectButton) {
        // Disabled before the payment below; the screen stays open for another second, and clicks
        // in that time must not pay again.
        collectButton->setInteractable(false);
        if (claimVFX) {
            GameObject& effect = world().instantiate(claimVFX, &collectButton->transform());
            effect.transform().setLocalPosition({0.0f, 0.0f, 0.0f});
            effect.transform().setLocalScale(
                {kClaimEffectScale, kClaimEffectScale, kClaimEffectScale});
        }
    }
    // Only the closing is delayed, which leaves the claim effect time to show; the payment happens
    // within this call.
    invoke(&LeaderboardHandler::rewardGivenScreenTurnOff, kRewardScreenCloseSeconds,
           "rewardGivenScreenTurnOff");
    const std::span<const int> amounts = rewardFor(_rank);
    const std::span<const EventRewardKind> kinds = eventRewardKinds(_rank);
    // Kind k is paid with amount k, and the shorter list ends the loop. Third place pays gems,
    // then coins, so amounts of 50 and 1000 give 50 gems and 1000 coins.
    for (std::size_t k = 0; k < kinds.size() && k < amounts.size(); ++k) {
        grant(world(), kinds[k], amounts[k]);
    }
    // Only once paid: a game that goes down in between pays again rather than never.
    PrefStore::of(world()).setInt(keys::kPendingEventReward, 0);
}

void LeaderboardHandler::rewardGivenScreenTurnOff() {
    if (rewardGivenScreen) {
        rewardGivenScreen->setActive(false);
    }
}

void LeaderboardHandler::onClickLeaderboardCloseButton() {
    playButtonClick(world());
    // The click sound plays even when there is no menu to switch.
    if (MenuHandler* menu = MenuHandler::Instance(world())) {
        menu->switchMenu(MenuStates::MAINMENU);
    }
}

void LeaderboardHandler::onClickConnectOnLeaderBoardScreen() {
    MenuHandler* menu = MenuHandler::Instance(world());
    if (menu == nullptr) {
        return;
    }
    Services& services = world().system<Services>();
    // A game started without a cloud service has nothing to connect to.
    const bool canConnect = services.hasCloudClient();
    // The two panels get opposite states, so the screen shows either loading or not connected,
    // never both.
    if (menu->loadingScreenLeaderboradPanel) {
        menu->loadingScreenLeaderboradPanel->setActive(canConnect);
    }
    if (menu->notConnectedToServerLeaderboradPanel) {
        menu->notConnectedToServerLeaderboradPanel->setActive(!canConnect);
    }
    if (!canConnect) {
        logWarning("cloud: this game was started without a cloud service (--offline)");
        return;
    }
    // The outcome is not awaited here, and this method leaves the loading panel up.
    services.cloud().OnClickSignIn();
}

}  // namespace leap
