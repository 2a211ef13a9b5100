#pragma once

#include <string_view>

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/ref.hpp"
#include "platform/render/sprite.hpp"

namespace leap {

class GameObject;
class Image;
class Text;
class Tween;

/// The environment selection screen, one component on each variant: three cards (basic,
/// snow, lava) on a panel swiped one card at a time, each with a play button; snow and
/// lava play only once unlocked.
class EnvironmentSelectionScreen final : public Component {
public:
    /// The card in view: 0 basic, 1 snow, 2 lava.
    int selectedEnv = 0;
    /// Moves the card panel.
    Ref<Tween> tween;
    Ref<Image> env1Play;
    Ref<Image> env2Play;
    Ref<Image> env3Play;
    Ref<GameObject> env1PlayRewardImage;
    Ref<GameObject> env2PlayRewardImage;
    Ref<GameObject> env3PlayRewardImage;
    Ref<GameObject> cantPlayPopup;
    Ref<Text> cantPlayText;
    /// Play button looks: purple when the next level carries a reward, else green.
    SpritePtr PlayBtnPurple;
    SpritePtr PlayBtnGreen;

    /// Screen shown: the play buttons' looks from the level number and the unlocks.
    void onEnable() override;
    /// A swipe of more than 75 screen units moves one card.
    void update() override;
    /// Screen hidden: a press still held no longer makes a swipe.
    void onDisable() override;

    void OnClickPlayEnv2();
    void OnClickPlayEnv3();
    void onClickBack();

private:
    void playIfOpen(std::string_view unlockKey, int envNo);
    void moveCard(float fromX, float toX, int card);

    Vec3 initialPos;
    Vec3 finalPos;
    /// Whether `initialPos` is a press made while this screen was showing, so a release
    /// after a press on another screen is not read as a swipe.
    bool pressedHere = false;
};

}  // namespace leap
