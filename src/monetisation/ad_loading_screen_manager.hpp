#pragma once

#include <optional>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/routine.hpp"
#include "platform/render/sprite.hpp"

namespace leap {

class GameObject;
class Image;

/// The ad-loading screen: it covers the game while a full-screen ad that was asked for is
/// still loading, with one of its illustrations drawn at random, and gives up after 30
/// seconds of game time (the ads error panel tells a player who waited for a rewarded ad).
/// It sits on the screen's root; showing and hiding the root starts and stops it.
class AdLoadingScreenManager final : public Component {
public:
    /// Game seconds the screen waits for the ad.
    static constexpr float kGiveUpSeconds = 30.0f;

    /// The backgrounds, the platform of each (same index) and the characters drawn.
    std::vector<SpritePtr> BGs;
    std::vector<Ref<GameObject>> Platforms;
    std::vector<Ref<GameObject>> characters;
    Ref<Image> BG;

    /// Screen shown: restarts the platform's tween, draws a platform and background and a
    /// character, and starts the give-up wait.
    void onEnable() override;
    /// Screen hidden: the give-up wait ends.
    void onDisable() override;

private:
    Routine turnOff();

    std::optional<RoutineHandle> adLoadingScreenTurnOff;
};

}  // namespace leap
