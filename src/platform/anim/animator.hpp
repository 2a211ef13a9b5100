#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clip.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/pool_allocator.hpp"

namespace leap {

/// A small state machine of procedural clips on its object's transform. States are named
/// clips; triggers name transitions to a state. A one-shot state returns to the default
/// state when its cycle ends. On activation the default state plays (the first state added
/// unless another is chosen); stopping, disabling or hiding restores the rest pose.
///
/// A clip touches one part of the transform only (position for Bounce, scale for Pulse and
/// SquashStretch, rotation for Spin). Moves others make to that part while it plays (a
/// rigid body, a layout) are kept: they shift the rest pose instead of being undone.
/// Clips run in `lateUpdate`, after every `update`, so a trigger set in an update is taken
/// in the same frame.
class Animator final : public Component {
public:
    /// Playback rate; 1 is normal, 0 holds the pose, negative counts as 0.
    float speed = 1.0f;
    /// Plays in real time, also while the game is paused by a time scale of 0.
    bool ignoreTimeScale = false;

    /// Adds a state. Refused (logged, false) for an empty or taken name, a non-positive
    /// duration, or a scale clip whose amplitude is not below 1 in size.
    bool addState(std::string name, AnimationClip clip);
    /// Makes `name` the state played on activation and after one-shot states.
    bool setDefaultState(std::string_view name);
    /// Makes trigger `trigger` move to state `stateName`, which must exist. A trigger names
    /// one transition; adding it again re-targets it.
    bool addTransition(std::string trigger, std::string_view stateName);

    /// Raises a trigger. It stays raised until a frame takes it (while the animator is
    /// active, at most one trigger per frame, in the order transitions were added) or
    /// `resetTrigger` lowers it. Taking it (re)starts its state from the beginning. An
    /// unknown trigger is logged and ignored.
    void setTrigger(std::string_view trigger);
    void resetTrigger(std::string_view trigger);

    /// Plays state `stateName` from its beginning; an unknown name is logged and ignored.
    void play(std::string_view stateName);
    /// Stops playing and restores the rest pose. Triggers raised later still play.
    void stop();
    bool isPlaying() const { return current_ >= 0; }
    /// The name of the playing state; empty when stopped.
    std::string_view currentState() const;

    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

private:
    struct State {
        std::string name;
        AnimationClip clip;
    };
    struct Transition {
        std::string trigger;
        int state = -1;
        bool raised = false;
    };

    int findState(std::string_view name) const;
    Transition* findTransition(std::string_view trigger);
    void enter(int state);
    void leave();
    // Takes moves others made to the part the playing clip animates into the rest pose.
    void absorbMoves(AnimationMotion motion);
    void pose(float phase);

    PooledVector<State> states_;
    PooledVector<Transition> transitions_;
    int defaultState_ = -1;
    int current_ = -1;
    float elapsed_ = 0.0f;
    bool enterDefault_ = false;

    // The rest pose of the playing state, and what it last wrote, so moves by others can
    // be told apart from its own.
    Vec3 restPosition_{};
    Vec3 restScale_{1.0f, 1.0f, 1.0f};
    float restRotation_ = 0.0f;
    Vec3 writtenPosition_{};
    Vec3 writtenScale_{1.0f, 1.0f, 1.0f};
    Vec3 writtenFactor_{1.0f, 1.0f, 1.0f};
    float writtenRotation_ = 0.0f;
};

}  // namespace leap
