/*
 * Plays named procedural clips on a transform and moves between them by trigger, by direct call or
 * when a one-shot clip ends. States and transitions refer to each other by index into the state
 * list, which only grows, so a stored index stays valid. Each frame takes at most one raised
 * trigger, else enters a pending default, else advances the clip and poses the object. Entering a
 * state first leaves the old one, which puts the rest pose back, so the new clip starts from an
 * undistorted transform. Posing and leaving both first fold in moves made by other code.
 */
#include "platform/anim/animator.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/time.hpp"
#include "platform/engine/transform.hpp"

namespace leap {

namespace {

bool scalesObject(AnimationMotion motion) {
    return motion == AnimationMotion::Pulse || motion == AnimationMotion::SquashStretch;
}

}  // namespace

bool Animator::addState(std::string name, AnimationClip clip) {
    if (name.empty() || findState(name) >= 0) {
        logWarning("anim: addState on " + gameObject().path() + " needs a new, non-empty name (\"" +
                   name + "\")");
        return false;
    }
    // Written as a negated comparison so that a NaN duration is refused too; the duration is later
    // a divisor for the phase.
    if (!(clip.duration > 0.0f)) {
        logWarning("anim: state \"" + name + "\" on " + gameObject().path() +
                   " needs a positive duration");
        return false;
    }
    // A scale factor of 1 - |amplitude| must stay positive, or the rest pose is lost.
    if (scalesObject(clip.motion) && !(std::fabs(clip.amplitude) < 1.0f)) {
        logWarning("anim: state \"" + name + "\" on " + gameObject().path() +
                   " needs a scale amplitude between -1 and 1");
        return false;
    }
    states_.push_back({std::move(name), clip});
    // The first state added becomes the default, so an animator with one state needs no further
    // setup.
    if (defaultState_ < 0) {
        defaultState_ = static_cast<int>(states_.size()) - 1;
    }
    return true;
}

bool Animator::setDefaultState(std::string_view name) {
    const int state = findState(name);
    if (state < 0) {
        logWarning("anim: no state \"" + std::string(name) + "\" on " + gameObject().path() +
                   " to make the default");
        return false;
    }
    defaultState_ = state;
    return true;
}

bool Animator::addTransition(std::string trigger, std::string_view stateName) {
    const int state = findState(stateName);
    if (trigger.empty() || state < 0) {
        logWarning("anim: transition \"" + trigger + "\" on " + gameObject().path() +
                   " needs a trigger name and an existing state (\"" + std::string(stateName) +
                   "\")");
        return false;
    }
    // Re-targeting keeps the raised flag, so a trigger already waiting goes to the new state.
    if (Transition* existing = findTransition(trigger)) {
        existing->state = state;
        return true;
    }
    transitions_.push_back({std::move(trigger), state, false});
    return true;
}

void Animator::setTrigger(std::string_view trigger) {
    Transition* transition = findTransition(trigger);
    if (transition == nullptr) {
        logWarning("anim: no transition for trigger \"" + std::string(trigger) + "\" on " +
                   gameObject().path());
        return;
    }
    // Only a flag is set here, so raising a trigger twice before a frame takes it plays its state
    // once.
    transition->raised = true;
}

void Animator::resetTrigger(std::string_view trigger) {
    if (Transition* transition = findTransition(trigger)) {
        transition->raised = false;
    }
}

void Animator::play(std::string_view stateName) {
    const int state = findState(stateName);
    if (state < 0) {
        logWarning("anim: no state \"" + std::string(stateName) + "\" on " + gameObject().path() +
                   " to play");
        return;
    }
    enter(state);
}

void Animator::stop() {
    leave();
    // Also cancels a default still waiting for its first frame, which would otherwise start
    // playing after the stop.
    enterDefault_ = false;
}

// The view points into the stored state name, so it should not be kept while states are being
// added.
std::string_view Animator::currentState() const {
    return current_ >= 0 ? std::string_view(states_[current_].name) : std::string_view();
}

void Animator::onEnable() {
    enterDefault_ = true;
}

void Animator::onDisable() {
    stop();
}

void Animator::lateUpdate() {
    // The first raised transition in the order of adding wins and the rest stay raised for later
    // frames. Entering a state also clears the pending default, so a trigger waiting at activation
    // plays instead of it.
    for (Transition& transition : transitions_) {
        if (transition.raised) {
            transition.raised = false;
            enter(transition.state);
            return;
        }
    }
    // States may be added after activation (a builder wiring a fresh component), so the
    // default is entered on the first frame rather than in onEnable.
    if (enterDefault_) {
        enterDefault_ = false;
        if (current_ < 0 && defaultState_ >= 0) {
            enter(defaultState_);
            return;
        }
    }
    if (current_ < 0) {
        return;
    }
    const float delta = ignoreTimeScale ? time().unscaledDeltaTime() : time().deltaTime();
    // A negative speed is treated as 0, so elapsed time never runs backwards and the phase stays
    // at 0 or above.
    elapsed_ += delta * std::max(speed, 0.0f);
    const AnimationClip& clip = states_[current_].clip;
    if (!clip.loop && elapsed_ >= clip.duration) {
        // Leaving resets the current index, so it is saved first. A one-shot default does not
        // follow itself: it ends stopped, until a trigger, a play call or the next activation.
        const int finished = current_;
        leave();
        if (defaultState_ >= 0 && defaultState_ != finished) {
            enter(defaultState_);
        }
        return;
    }
    if (clip.loop) {
        // Keeps the remainder so that a long frame does not shift the rhythm: with a duration of
        // 0.5, an elapsed 1.2 becomes 0.2, which is phase 0.4.
        elapsed_ = std::fmod(elapsed_, clip.duration);
    }
    pose(elapsed_ / clip.duration);
}

int Animator::findState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

Animator::Transition* Animator::findTransition(std::string_view trigger) {
    for (Transition& transition : transitions_) {
        if (transition.trigger == trigger) {
            return &transition;
        }
    }
    return nullptr;
}

// The old clip must be left before the rest pose is read, or its current offset would be taken as
// part of the rest pose. This holds for a restart of the same state too.
void Animator::enter(int state) {
    leave();
    const Transform& t = transform();
    restPosition_ = writtenPosition_ = t.localPosition();
    restScale_ = writtenScale_ = t.localScale();
    writtenFactor_ = {1.0f, 1.0f, 1.0f};
    restRotation_ = writtenRotation_ = t.localRotation();
    current_ = state;
    elapsed_ = 0.0f;
    enterDefault_ = false;
    pose(0.0f);
}

void Animator::leave() {
    if (current_ < 0) {
        return;
    }
    const AnimationMotion motion = states_[current_].clip.motion;
    // Must come before the rest pose is written back, or moves made since the last frame would be
    // lost.
    absorbMoves(motion);
    Transform& t = transform();
    if (motion == AnimationMotion::Bounce) {
        t.setLocalPosition(restPosition_);
    } else if (scalesObject(motion)) {
        t.setLocalScale(restScale_);
    } else if (motion == AnimationMotion::Spin) {
        t.setLocalRotation(restRotation_);
    }
    current_ = -1;
}

// Compares the transform with what the clip last wrote; the difference is someone else's move.
// With a rest y of 5 and a written y of 7, finding 8 moves the rest to 6. The caller must write
// the transform or leave the state right after, because a second call would count the same move
// again.
void Animator::absorbMoves(AnimationMotion motion) {
    const Transform& t = transform();
    if (motion == AnimationMotion::Bounce) {
        if (t.localPosition() != writtenPosition_) {
            restPosition_ += t.localPosition() - writtenPosition_;
        }
    } else if (scalesObject(motion)) {
        const Vec3 now = t.localScale();
        if (now != writtenScale_) {
            // Dividing by the factor undoes the clip's share: if it wrote 1.2 from a rest of 1 and
            // the scale is now 2.4, the rest becomes 2. The amplitude limit in `addState` keeps
            // the factors above zero.
            restScale_ = {now.x / writtenFactor_.x, now.y / writtenFactor_.y,
                          now.z / writtenFactor_.z};
        }
    } else if (motion == AnimationMotion::Spin) {
        restRotation_ += t.localRotation() - writtenRotation_;
    }
}

// Works from the rest pose each time, not from the last written pose, so rounding does not build
// up over the frames. The phase is the fraction of the cycle done.
void Animator::pose(float phase) {
    const AnimationClip& clip = states_[current_].clip;
    absorbMoves(clip.motion);
    Transform& t = transform();
    switch (clip.motion) {
        case AnimationMotion::None:
            return;
        case AnimationMotion::Bounce:
            writtenPosition_ =
                restPosition_ + Vec3{0.0f, clip.amplitude * std::sin(kPi * phase), 0.0f};
            t.setLocalPosition(writtenPosition_);
            return;
        case AnimationMotion::Pulse: {
            const float f = 1.0f + clip.amplitude * std::sin(kPi * phase);
            writtenFactor_ = {f, f, 1.0f};
            break;
        }
        case AnimationMotion::SquashStretch: {
            // An amplitude of 0.2 gives x 1.2 and y 0.8 at phase 0.25, and the reverse at phase
            // 0.75.
            const float s = clip.amplitude * std::sin(2.0f * kPi * phase);
            writtenFactor_ = {1.0f + s, 1.0f - s, 1.0f};
            break;
        }
        case AnimationMotion::Spin:
            writtenRotation_ = restRotation_ + clip.amplitude * phase;
            t.setLocalRotation(writtenRotation_);
            return;
    }
    writtenScale_ = {restScale_.x * writtenFactor_.x, restScale_.y * writtenFactor_.y,
                     restScale_.z * writtenFactor_.z};
    t.setLocalScale(writtenScale_);
}

}  // namespace leap
