#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/routine.hpp"

namespace leap {

class Button;
class GameObject;
class Image;
class NativeAdDisplay;
class Text;

/// The main menu, one component on each variant: the balances, the level-progress reward
/// button, the Infinite lock, the still background until the video backdrop plays, the
/// buttons to every other screen, the mode choice and the start of a run.
class MainMenu final : public Component {
public:
    Ref<Text> coinsText;
    Ref<Text> gemsText;
    /// Gold: a finished level's progress reward is waiting; silver: nothing waiting.
    Ref<GameObject> GoldCrownOnProgressLevelButton;
    Ref<GameObject> SilverCrownOnProgressLevelButton;
    Ref<Text> levelNumberProgressLevelButton;
    Ref<Image> RewardImageOnProgressLevelButton;
    Ref<Text> RewardAmountProgressLevelButton;
    /// Notice mark on the progress rewards button: a milestone reward is unclaimed.
    Ref<GameObject> iImage;
    /// Still background, shown until the video backdrop plays.
    Ref<GameObject> StaticBG;
    Ref<Button> infiniteModeBtn;
    Ref<GameObject> infiniteLockText;
    /// Empty on the plain variant.
    Ref<NativeAdDisplay> nativeAdPanel;

    void start() override;
    /// Each showing: balances, the still background, a balance refresh 2 s later, a banner
    /// unless ad-free, the progress button and the Infinite lock.
    void onEnable() override;

    void onClickSettings();
    void onClickPowerups();
    void onClickShop();
    void onClickCharacterSelection();
    /// The way to the environments leads through the character selection.
    void onClickEnvironmentSelection();
    void onClickRewards();
    void onClickDailyMissions();
    void onClickProgressRewards();
    void onClickLeaderboardButton();
    /// Marks the tutorial state; the scene's binding opens the tutorial screen itself.
    void onClicktutorialBtn();
    void onClicktutorialCloseBtn();
    /// A rewarded ad that pays coins once watched to the end.
    void onClickFreeCoins();
    /// Click only: the purchases are made by the store buttons.
    void onClickNoAds();
    void onClickMoreCoins();
    void onClickMoreGems();
    /// 0 Classic, 1 Infinite.
    void modeSelect(int mode);
    /// Starts a run in environment `envNo` (0 basic, 1 snow, 2 lava) behind the loading
    /// screen: the run begins 5 game seconds later.
    void onClickPlay(int envNo);
    /// Starts the chosen mode's run and shows the HUD.
    void playWithDelay();
    /// Writes the saved coins and gems into their labels.
    void updateStats();

private:
    /// Crown, pictured level, reward picture and amount, and the notice mark, from the
    /// level number and the claimed rewards.
    void updateProgressLevelButton();
    /// Infinite opens once the level number is above 5.
    void updateInfiniteButton();
    Routine staticBackground();
};

}  // namespace leap
