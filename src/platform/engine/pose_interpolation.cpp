/*
 * Works out where an object is drawn between fixed steps by taking back part of its last recorded
 * step. record keeps one entry per transform, keyed by address, and drawnPose climbs from the
 * asked transform to the closest entry and applies the offset to the live pose. An entry stays
 * until it is replaced or forgotten.
 */
#include "platform/engine/pose_interpolation.hpp"

#include <algorithm>

#include "platform/engine/time.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/world.hpp"

namespace leap {

void PoseInterpolation::record(const Transform& transform, Vec2 before, float beforeRotation,
                               Vec2 after, float afterRotation) {
    const Entry entry{&transform, before, beforeRotation, after, afterRotation};
    const auto found = std::ranges::find(entries_, &transform, &Entry::transform);
    if (found != entries_.end()) {
        *found = entry;
    } else {
        entries_.push_back(entry);
    }
}

void PoseInterpolation::forget(const Transform& transform) {
    std::erase_if(entries_,
                  [&transform](const Entry& entry) { return entry.transform == &transform; });
}

const PoseInterpolation::Entry* PoseInterpolation::entryAtOrAbove(
    const Transform& transform) const {
    // Starts at the transform itself, so its own entry wins over a parent's.
    for (const Transform* t = &transform; t != nullptr; t = t->parent()) {
        const auto found = std::ranges::find(entries_, t, &Entry::transform);
        if (found != entries_.end()) {
            return &*found;
        }
    }
    return nullptr;
}

DrawnPose PoseInterpolation::drawnPose(const Transform& transform) const {
    DrawnPose pose{transform.position(), transform.rotation()};
    const Entry* entry = entries_.empty() ? nullptr : entryAtOrAbove(transform);
    if (entry == nullptr) {
        return pose;
    }
    const double stepped = world().timeState().fixedAccumulator / Time::kFixedStepSeconds;
    // With 0.005 s accumulated of a 0.02 s step, t is 0.25; a step from x = 1 to x = 2 then gives
    // back.x = -0.75, so the object is drawn at 1.25.
    const float t = clamp01(static_cast<float>(stepped));
    // The offset from the last step's pose, so moves the game made since then (a walk, a
    // ride on a moving platform) are drawn as they are.
    const Vec2 back = (entry->after - entry->before) * (t - 1.0f);
    const float turnBack = (entry->afterRotation - entry->beforeRotation) * (t - 1.0f);
    if (back == Vec2{} && turnBack == 0.0f) {
        return pose;
    }
    // A child swings around the recorded ancestor as that turns back; for the recorded transform
    // itself the arm is zero.
    const Vec3 pivot = entry->transform->position();
    const Vec2 arm = rotated((pose.position - pivot).xy(), turnBack);
    pose.position = {pivot.x + back.x + arm.x, pivot.y + back.y + arm.y, pose.position.z};
    pose.rotation += turnBack;
    return pose;
}

}  // namespace leap
