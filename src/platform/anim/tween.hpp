#pragma once

#include <functional>
#include <vector>

#include "platform/anim/ease.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"

namespace leap {

/// How a tween carries on when it reaches `to`.
enum class TweenStyle {
    /// Stops at `to` and tells the finished listeners.
    Once,
    /// Jumps back to `from` and plays again, until stopped.
    Loop,
    /// Plays back to `from`, then forward again, until stopped.
    PingPong,
};

/// Moves its object's local position from `from` to `to` over `duration` seconds along an
/// easing curve, after `delay` seconds. A UI element's anchored position follows its
/// Transform, so this tweens widgets too. A tween advances only while it is playing and
/// the component is active; it sets the position on every frame it advances, so it wins
/// over other moves of the same object while it plays.
class Tween final : public Component {
public:
    using Listener = std::function<void()>;

    /// Local positions at the start and the end.
    Vec3 from{};
    Vec3 to{};
    /// Seconds from `from` to `to`; zero or less jumps straight to `to`.
    float duration = 1.0f;
    /// Seconds of waiting before the motion, each time it plays from the beginning.
    float delay = 0.0f;
    Ease ease = Ease::Linear;
    TweenStyle style = TweenStyle::Once;
    /// Counts real seconds instead of game seconds, so it runs at a time scale of 0.
    bool ignoreTimeScale = false;

    /// Puts the tween back at its beginning: the object moves to `from` at once and the
    /// delay starts over. Whether it plays is unchanged.
    void resetToBeginning();
    /// Plays towards `to` from where it is; a tween that has finished starts over from
    /// the beginning.
    void playForward();
    /// Stops where it is, without telling the finished listeners.
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    /// How far along the curve it is: 0 at `from`, 1 at `to` (before easing).
    float progress() const { return progress_; }

    /// Adds a listener called each time a Once tween reaches `to`. Listeners may restart
    /// the tween or add listeners; they live as long as the component.
    void addOnFinished(Listener listener);
    /// Removes every finished listener; not to be called from inside one.
    void clearOnFinished() { onFinished_.clear(); }

    void update() override;

private:
    void apply();

    std::vector<Listener> onFinished_;
    float progress_ = 0.0f;
    float waited_ = 0.0f;
    bool playing_ = false;
    bool backwards_ = false;
};

}  // namespace leap
