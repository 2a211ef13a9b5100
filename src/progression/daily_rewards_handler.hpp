#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/engine/ref.hpp"
#include "platform/render/sprite.hpp"

namespace leap {

class Animator;
class Button;
class GameObject;
class Image;
class Text;

/// The daily rewards: once per period the player collects the highlighted card of a
/// seven-card cycle (coins, gems, and once a free character on the seventh card); a period
/// that ends uncollected starts the cycle over. It sits on the menu root, so it watches the
/// period whichever screen is shown. The collect button's interactable state is the memory
/// of whether this period's reward is still open.
class DailyRewardsHandler final : public Component {
public:
    /// How long a period lasts, in milliseconds of the wall clock.
    double msToWait = 86'400'000.0;
    Ref<Button> CollectButton;
    /// Start of the current period, in Clock ticks (saved as "LastTimeClicked").
    std::uint64_t lastTimeClicked = 0;
    /// The seven cards, the first day first. The last card has the children "PlayerImage"
    /// and "Text" (its free-character face) and "CoinsImage" and "AmountText" (its coin face).
    std::vector<Ref<Image>> RewardCards;
    /// The background of the highlighted card and of the others.
    SpritePtr selectedSprite;
    SpritePtr UnSelectedSprite;
    /// Names the reward just paid, in `rewardGivenText`; shown 1 game second after a collect.
    Ref<GameObject> RewardGivenPanel;
    Ref<Text> rewardGivenText;
    /// Shown and played while a reward is open, one of each in each popup variant.
    Ref<Image> RewardReadyEffect;
    Ref<Image> RewardReadyEffectWithNativeAdPanel;
    Ref<Animator> RewardReadyBoxAnimation;
    Ref<Animator> RewardReadyBoxAnimationWithNativeAdPanel;
    /// Spawned on the collect button by each collect.
    Prefab claimVFX;
    /// The card the next collect pays, 0 to 6; -1 before the first period.
    std::int32_t selectedReward = -1;

    /// Restores the cycle and the collected state, then begins a new period when the last
    /// one ended while the game was closed.
    void start() override;
    /// Begins a new period, with the collect open again, as soon as the current one ends.
    void update() override;

    /// True when the period had ended; a new one has then begun (saved), and a cycle whose
    /// last reward was never collected is back on the first card.
    bool Ready();
    /// Pays the highlighted card, closes the collect for this period, names the reward a
    /// second later and highlights the next card.
    void ClickToCollectReward();
    void showRewardGivenPanel();
    void onClickBackDailyRewardScreen();

private:
    void setCollectOpen(bool open);
    void highlightSelectedCard();
    void showCoinFaceOfLastCard();
    /// Pays the card `selectedReward` and writes its message; nothing for a card outside
    /// the cycle.
    void payReward();
};

}  // namespace leap
