#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "menus/leaderboard_art.hpp"
#include "online/event_countdown.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/engine/ref.hpp"
#include "platform/render/sprite.hpp"

namespace leap {

class Button;
class GameObject;
class Image;
class InputField;
class Text;

/// The controller of the leaderboard screen: the countdown to the end of the running event
/// (which reloads the list once when the event ends), the reward screen of a player who
/// finished an event in the top three, with its collect button, and the not-connected
/// panel, with the field of the name the player appears under and the connect button. It
/// sits on the screen's root, so its frame update runs while the screen is shown.
class LeaderboardHandler final : public Component, public LeaderboardArt {
public:
    /// The live instance of `world`; null until one awakes.
    static LeaderboardHandler* Instance(World& world);

    /// The display name field, its row (shown only when there is a service to sign in to)
    /// and the hint shown after a name the service would not take.
    Ref<InputField> nameField;
    Ref<GameObject> nameRow;
    Ref<GameObject> nameHint;
    /// The place (1 to 3) whose reward the reward screen shows.
    int _rank = 0;
    /// Spawned on the collect button by a collect.
    Prefab claimVFX;
    Ref<Button> collectButton;
    Ref<GameObject> rewardGivenScreen;
    /// The rewards of first, second and third place: entry k pays what `eventRewardKinds`
    /// gives for it and is shown with icon `assetImages[k]`.
    std::vector<int> RewardForPosition1;
    std::vector<int> RewardForPosition2;
    std::vector<int> RewardForPosition3;
    std::vector<SpritePtr> assetImages;
    /// The reward screen's slots, icon and amount, filled from index 0 up.
    std::vector<Ref<Image>> Assets;
    std::vector<Ref<Text>> Amount;
    /// The reward screen's badges for first, second and third place.
    std::vector<Ref<GameObject>> Badges;
    Ref<Image> chest;
    Ref<Text> timerText;
    /// The end-of-event reload was started since the screen was last shown.
    bool leaderbaordCalled = false;

    /// Becomes `Instance`, or removes itself when another instance is live.
    void awake() override;
    void onDestroy() override;
    /// The screen is shown: fills the name field with the name the player goes by now; with
    /// no event running, the label says a new one is coming and the event record is read
    /// again. Re-arms the end-of-event reload.
    void onEnable() override;
    /// The name field's end of edit: keeps an acceptable name, else puts the current one
    /// back and shows the hint.
    void onNameEdited(const std::string& name);
    /// The countdown while an event runs; once it ends, one reload of the list.
    void update() override;

    /// Fills and shows the reward screen for place `rank` (1 to 3).
    void RewardForEventWin(int rank);
    /// Pays the reward shown, once, and closes the reward screen a second later.
    void onClickCollectReward();
    void onClickLeaderboardCloseButton();
    /// Signs in again from the not-connected panel; a sign-in that succeeds reloads the list.
    void onClickConnectOnLeaderBoardScreen();

    /// The reward of place `rank`; empty for any other place.
    std::span<const int> rewardFor(int rank) const;
    /// `assetImages`, which the sprite assignment fills.
    std::vector<SpritePtr>& prizeIcons() override { return assetImages; }

private:
    void rewardGivenScreenTurnOff();
    /// The running event's closing moment in clock ticks; nothing when no event runs.
    std::optional<std::uint64_t> closingTicks();
    void showCountdown(std::int64_t remainingTicks);

    std::string parsedClosingDate_;
    std::optional<std::uint64_t> parsedClosingTicks_;
    std::optional<EventCountdown> shownCountdown_;
};

}  // namespace leap
