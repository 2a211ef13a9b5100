#include "app/jump_flight.hpp"

#include <algorithm>

#include "gameplay/player_controller.hpp"

namespace leap {

namespace {

/// Steps a flight may take before it counts as never coming down (20 game seconds).
constexpr int kMaxSteps = 1000;

}  // namespace

std::optional<Vec2> JumpFlight::comeDown(Vec2 feet, const Bounds2D& ground, float power) const {
    const float topY = ground.max.y;
    Vec2 velocity = PlayerController::jumpImpulse(power) / body_.mass;
    Vec2 position = feet;
    for (int i = 0; i < kMaxSteps; ++i) {
        velocity += body_.gravity * kStep;
        const Vec2 next = position + velocity * kStep;
        if (velocity.y < 0.0f && next.y <= topY && position.y >= topY) {
            const float t = (position.y - topY) / (position.y - next.y);
            return Vec2{position.x + (next.x - position.x) * t,
                        (static_cast<float>(i) + t) * kStep};
        }
        if (velocity.y < 0.0f && next.y < topY) {
            // Coming down without ever having been above the top.
            return std::nullopt;
        }
        if (sweepMeets(position, next, body_.size, hurdles_, clearance_) ||
            sweepMeets(position, next, body_.size, std::span(&ground, 1), 0.0f)) {
            return std::nullopt;
        }
        position = next;
    }
    return std::nullopt;
}

Vec2 JumpFlight::feetAt(Vec2 feet, float power, float seconds) const {
    Vec2 velocity = PlayerController::jumpImpulse(power) / body_.mass;
    Vec2 position = feet;
    float left = seconds;
    while (left > 0.0f) {
        velocity += body_.gravity * kStep;
        const float part = std::min(left, kStep);
        position += velocity * part;
        left -= kStep;
    }
    return position;
}

bool JumpFlight::sweepMeets(Vec2 from, Vec2 to, Vec2 size, std::span<const Bounds2D> boxes,
                            float clearance) {
    // The body swept over one step, grown by the clearance: a corner it only grazes between
    // two steps still stops it.
    const float left = std::min(from.x, to.x) - size.x * 0.5f - clearance;
    const float right = std::max(from.x, to.x) + size.x * 0.5f + clearance;
    const float bottom = std::min(from.y, to.y) - clearance;
    const float top = std::max(from.y, to.y) + size.y;
    return std::any_of(boxes.begin(), boxes.end(), [&](const Bounds2D& box) {
        return right > box.min.x && left < box.max.x && bottom < box.max.y && top > box.min.y;
    });
}

}  // namespace leap
