/*
 * Turns a tween's linear progress into an eased fraction, with one formula per curve that gives 0
 * at 0 and 1 at 1.
 */
#include "platform/anim/ease.hpp"

#include "platform/engine/math.hpp"

namespace leap {

namespace {

// The usual overshoot constant of the back curves (about 10% past the end).
constexpr float kBackOvershoot = 1.70158f;

}  // namespace

float evaluateEase(Ease ease, float t) {
    t = clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::EaseIn:
            return t * t;
        case Ease::EaseOut:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::EaseInOut:
            return t * t * (3.0f - 2.0f * t);
        case Ease::EaseInBack:
            return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
        // EaseInBack turned end for end: u runs from -1 to 0, so t = 0 gives 1 + (-2.70158 +
        // 1.70158) = 0.
        case Ease::EaseOutBack: {
            const float u = t - 1.0f;
            return 1.0f + u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot);
        }
    }
    return t;
}

}  // namespace leap
