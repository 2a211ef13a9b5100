#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/routine.hpp"

namespace leap {

class Text;

/// A stand-in for the rewarded ad of a character step while the game has no ad network:
/// it covers the screen with a countdown for `seconds` of real time and then counts the ad
/// as watched to the end. It sits on the overlay it shows, which starts hidden; the scene
/// builds it only when the content enables development ads.
class DevelopmentAd final : public Component {
public:
    /// Real seconds the ad plays.
    float seconds = 3.0f;
    /// Shows the whole seconds left.
    Ref<Text> countdownText;

    /// Shows the overlay and plays the ad; a second call while it plays changes nothing.
    void play();

private:
    Routine playing();
};

}  // namespace leap
