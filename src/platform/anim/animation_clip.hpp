#pragma once

namespace leap {

/// What an animation clip does to its object's transform. Every motion starts and ends
/// each cycle at the rest pose, so a one-shot clip leaves the object where it found it.
enum class AnimationMotion {
    /// Holds the rest pose: an idle state.
    None,
    /// Lifts the object by amplitude × sin(π·phase) on y, in its parent's units.
    Bounce,
    /// Scales the object by 1 + amplitude × sin(π·phase) on x and y.
    Pulse,
    /// Turns the object by amplitude × phase degrees (counter-clockwise when positive).
    Spin,
    /// A jump: first squashes, then stretches. x scales by 1 + amplitude × sin(2π·phase),
    /// y by 1 − amplitude × sin(2π·phase).
    SquashStretch,
};

/// A procedural motion of the transform, `duration` seconds per cycle, played once or
/// looped. Phase runs from 0 to 1 over a cycle.
struct AnimationClip {
    AnimationMotion motion = AnimationMotion::None;
    /// Seconds per cycle; must be positive.
    float duration = 1.0f;
    /// World (or canvas) units for Bounce, a scale fraction for Pulse and SquashStretch
    /// (below 1 in size), degrees per cycle for Spin.
    float amplitude = 0.0f;
    /// A looping clip plays until stopped; a one-shot clip plays one cycle.
    bool loop = true;

    static constexpr AnimationClip idle() { return {}; }
    static constexpr AnimationClip bounce(float height, float seconds, bool looping = true) {
        return {AnimationMotion::Bounce, seconds, height, looping};
    }
    static constexpr AnimationClip pulse(float fraction, float seconds, bool looping = true) {
        return {AnimationMotion::Pulse, seconds, fraction, looping};
    }
    static constexpr AnimationClip spin(float degrees, float seconds, bool looping = true) {
        return {AnimationMotion::Spin, seconds, degrees, looping};
    }
    static constexpr AnimationClip squashStretch(float fraction, float seconds,
                                                 bool looping = false) {
        return {AnimationMotion::SquashStretch, seconds, fraction, looping};
    }
};

}  // namespace leap
