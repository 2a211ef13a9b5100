/*
 * Moves an object between two local positions by advancing a linear progress value and easing it
 * only when the position is written. Each update first uses up the delay, then steps the progress,
 * handles an end that was reached, and places the object. Finished listeners run last, when the
 * object is already at its end position.
 */
#include "platform/anim/tween.hpp"

#include <cmath>
#include <utility>

#include "platform/engine/log.hpp"
#include "platform/engine/time.hpp"
#include "platform/engine/transform.hpp"

namespace leap {

void Tween::resetToBeginning() {
    progress_ = 0.0f;
    waited_ = 0.0f;
    backwards_ = false;
    apply();
}

void Tween::playForward() {
    if (style == TweenStyle::Once && progress_ >= 1.0f) {
        progress_ = 0.0f;
        waited_ = 0.0f;
    }
    backwards_ = false;
    playing_ = true;
}

// An empty function is refused here because calling it at the end of the tween would throw.
void Tween::addOnFinished(Listener listener) {
    if (!listener) {
        logWarning("anim: addOnFinished was given an empty listener");
        return;
    }
    onFinished_.push_back(std::move(listener));
}

void Tween::update() {
    if (!playing_) {
        return;
    }
    float delta = ignoreTimeScale ? time().unscaledDeltaTime() : time().deltaTime();
    if (waited_ < delay) {
        waited_ += delta;
        if (waited_ < delay) {
            return;
        }
        // The part of the frame beyond the delay goes into the motion: with a delay of 0.5 and
        // 0.48 waited, a frame of 0.05 moves the tween by 0.03.
        delta = waited_ - delay;
        waited_ = delay;
    }
    const float step = duration > 0.0f ? delta / duration : 1.0f;
    progress_ += backwards_ ? -step : step;
    bool finished = false;
    if (progress_ >= 1.0f) {
        switch (style) {
            case TweenStyle::Once:
                progress_ = 1.0f;
                // Cleared before the listeners run, so that a listener's `playForward` takes
                // effect.
                playing_ = false;
                finished = true;
                break;
            case TweenStyle::Loop:
                progress_ = std::fmod(progress_, 1.0f);
                break;
            case TweenStyle::PingPong:
                // Reflects the overshoot: 1.1 becomes 0.9 on the way back, as -0.1 becomes 0.1 at
                // the other end.
                progress_ = 2.0f - progress_;
                backwards_ = true;
                break;
        }
    } else if (progress_ <= 0.0f && backwards_) {
        progress_ = -progress_;
        backwards_ = false;
    }
    // A step longer than a whole leg can still land outside 0 to 1 after reflecting.
    progress_ = clamp01(progress_);
    apply();
    if (finished) {
        // By index: a listener may add listeners or restart the tween.
        for (std::size_t i = 0; i < onFinished_.size(); ++i) {
            onFinished_[i]();
        }
    }
}

void Tween::apply() {
    transform().setLocalPosition(lerp(from, to, evaluateEase(ease, progress_)));
}

}  // namespace leap
