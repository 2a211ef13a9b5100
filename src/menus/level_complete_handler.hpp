#pragma once

#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/render/sprite.hpp"

namespace leap {

class Button;
class GameObject;
class Image;
class NativeAdDisplay;
class Text;

/// The level-complete screen (one component on each variant): shows the reward of the
/// completed level, doubles it after a rewarded ad, and leaves by Next or Home, which
/// advance the level and pay the reward.
class LevelCompleteHandler final : public Component {
public:
    Ref<Text> levelNumber;
    Ref<Text> coinText;
    Ref<Text> gemText;
    int totalCoins = 0;
    int totalGems = 0;
    Ref<Button> rewardBtn;
    Ref<Image> happyCharacter;
    std::vector<SpritePtr> happyCharacters;
    Ref<Image> nextBtn;
    SpritePtr nextBtnPurple;
    SpritePtr nextBtnBlue;
    Ref<GameObject> nextBtnRewardImage;
    /// Empty on the plain variant.
    Ref<NativeAdDisplay> nativeAdPanel;

    /// The screen is shown: rebuilds the texts and the reward from the run.
    void onEnable() override;

    void onClickHome();
    void onClickNext();
    void OnClickDoubleReward();
    /// The double-reward ad was watched to the end: doubles coins and gems once.
    void doubleRewardResponse();
    /// Pays `totalCoins` and `totalGems` and gives the run its three lives back.
    void saveReward();
    /// The delayed restart after Next.
    void playNextLevelWithDelay();
};

}  // namespace leap
