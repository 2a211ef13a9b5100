#pragma once

#include <optional>
#include <span>

#include "platform/engine/math.hpp"
#include "platform/physics/bounds_2d.hpp"

namespace leap {

/// Predicts a jump of the character the way the physics steps it (0.02 s steps, velocity
/// first), so a plan made from the HUD's power matches the flight the tap starts.
class JumpFlight final {
public:
    /// Physics step the flight is predicted with, in game seconds.
    static constexpr float kStep = 0.02f;

    /// What a flight needs of the character: its solid size, the gravity on it and its mass.
    struct Body {
        Vec2 size;
        Vec2 gravity;
        float mass = 1.0f;
    };

    /// `hurdles` (ground obstacles) must outlive the flight; a flight keeps `clearance` from
    /// them.
    JumpFlight(Body body, std::span<const Bounds2D> hurdles, float clearance)
        : body_(body), hurdles_(hurdles), clearance_(clearance) {}

    /// Where the feet come down on the top of `ground` after a jump of `power` (0–100)
    /// from `feet` (x), and after how many game seconds (y); nothing when the flight never
    /// comes down on that top or meets a ground obstacle or the ground's side on the way.
    std::optional<Vec2> comeDown(Vec2 feet, const Bounds2D& ground, float power) const;

    /// The feet's position `seconds` of game time after a jump of `power` from `feet`,
    /// stepped as the physics steps it (between steps, along the step).
    Vec2 feetAt(Vec2 feet, float power, float seconds) const;

    /// Whether a body of `size`, feet moving from `from` to `to` in one step, comes within
    /// `clearance` of one of `boxes`.
    static bool sweepMeets(Vec2 from, Vec2 to, Vec2 size, std::span<const Bounds2D> boxes,
                           float clearance);

    const Body& body() const { return body_; }

private:
    Body body_;
    std::span<const Bounds2D> hurdles_;
    float clearance_ = 0.0f;
};

}  // namespace leap
