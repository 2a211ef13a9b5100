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
class SceneHandler;
class Text;

/// The level-fail (game-over) screen, one component on each variant: offers one revive per
/// run through a rewarded ad, and leaves by Restart or Home; an Infinite run is settled
/// (best distance, coins held) on leaving.
class LevelFailHandler final : public Component {
public:
    Ref<Button> reviveBtn;
    Ref<Text> DistanceText;
    Ref<GameObject> DistanceBar;
    /// Infinite mode: the best distance so far, or "NEW BEST!" when this run beat it.
    Ref<Text> BestDistanceText;
    Ref<Image> sadCharacter;
    std::vector<SpritePtr> sadCharacters;
    /// Empty on the plain variant.
    Ref<NativeAdDisplay> nativeAdPanel;

    /// The screen is shown: character, revive offer, distance and layout of the mode.
    void onEnable() override;

    void onClickRestart();
    void onClickHome();
    void onClickRevive();
    /// Pays the coins the character held when it died.
    void saveReward();
    /// The delayed restart after Restart.
    void restartWithDelay();

private:
    /// Leaving an Infinite run: keeps the best distance and pays the coins held.
    void settleInfiniteRun(const SceneHandler& run);
};

}  // namespace leap
