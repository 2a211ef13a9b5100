#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/engine/ref.hpp"
#include "progression/reward_type.hpp"

namespace leap {

class Button;
class Image;
class Text;

/// One row of the level-progress rewards track: the level's number, its reward and the
/// claim button, or the claimed mark once the reward was taken.
class UI_ProgressReward final : public Component {
public:
    /// Both show the row's level number.
    Ref<Text> crownLevelNumber;
    Ref<Text> levelNumber;
    Ref<Button> claimButton;
    Ref<Image> claimedImage;
    /// The track segment and the two backgrounds, which take the active pictures once the
    /// level is completed.
    Ref<Image> bar;
    Ref<Image> crownBG;
    Ref<Image> levelBG;
    Ref<Image> rewardImage;
    /// The amount, "#" and a character number, or the name of an environment.
    Ref<Text> rewardCount;
    /// Spawned on the claim button by each claim; it stays where it was spawned.
    Prefab claimVFX;
    RewardType rewardType = RewardType::COINS;

    /// Grants the row's reward by its kind and amount as the row shows them, marks the
    /// level's reward claimed and shows the claimed mark. The claim mark is not tested here:
    /// a claimed row hides its button.
    void onClickClaim();
};

}  // namespace leap
