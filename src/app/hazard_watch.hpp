#pragma once

#include <algorithm>
#include <vector>

#include "app/jump_flight.hpp"
#include "app/run_view.hpp"

namespace leap {

class World;

/// Looks ahead at the airborne hazards for the bot: whether the character meets one while
/// it stands, walks or jumps over the next game seconds.
class HazardWatch final {
public:
    /// Room kept between a hazard's touch and the character's body, in world units.
    static constexpr float kMargin = 0.06f;
    /// Steps the look-ahead takes, in game seconds.
    static constexpr float kStep = 0.02f;
    /// The longest a jump may leave after its tap, in game seconds.
    static constexpr float kTapLagSeconds = 0.1f;
    /// How far a standing body may rise or sink with a moving platform, in world units, and
    /// how far off the predicted spot a landing on one may come down (it meets the ground
    /// higher or lower than the flight was planned for).
    static constexpr float kBob = 0.5f;
    static constexpr float kLandingDrift = 0.2f;

    /// Reads the hazards in the air; `onMovingPlatform` lets a standing body bob with its
    /// platform.
    void refresh(World& world, bool onMovingPlatform) {
        readAirborneHazards(world, hazards_);
        bob_ = onMovingPlatform ? kBob : 0.0f;
    }
    bool empty() const { return hazards_.empty(); }

    /// Whether a body of `size` standing with its feet at `feet` meets a hazard within
    /// `seconds`.
    bool meetsStanding(Vec2 size, Vec2 feet, float seconds) const;
    /// Whether it meets one walking from `feet` to `toX` at walking speed and then standing
    /// there, within `seconds`.
    bool meetsWalk(Vec2 size, Vec2 feet, float toX, float seconds) const;
    /// Whether a jump of `power` tapped now from `feet` that comes down at `landing` (x, and
    /// the game seconds of flight as y) meets one in the air, or standing where it came down
    /// (on a platform that moves when `landingMoves`) until `seconds` have passed.
    bool meetsJump(const JumpFlight& flight, Vec2 feet, float power, Vec2 landing, float landingY,
                   bool landingMoves, float seconds) const;

private:
    /// Whether a body of `size` whose feet are at `feetAt(t, slack)` meets a hazard within
    /// `seconds`; `feetAt` also sets how far off that spot the body may be then, sideways (x)
    /// and up or down (y).
    template <class FeetAt>
    bool meets(Vec2 size, FeetAt feetAt, float seconds) const {
        for (float t = 0.0f; t <= seconds; t += kStep) {
            Vec2 slack;
            Vec2 feet = feetAt(t, slack);
            feet.y -= slack.y;
            const Vec2 reach{size.x + 2.0f * slack.x, size.y + 2.0f * slack.y};
            for (const AirborneHazard& hazard : hazards_) {
                if (touches(hazard, hazard.at(t), reach, feet)) {
                    return true;
                }
            }
        }
        return false;
    }
    static bool touches(const AirborneHazard& hazard, Vec2 centre, Vec2 size, Vec2 feet) {
        const float dx =
            std::max({feet.x - size.x * 0.5f - centre.x, 0.0f, centre.x - feet.x - size.x * 0.5f});
        const float dy = std::max({feet.y - centre.y, 0.0f, centre.y - feet.y - size.y});
        const float reach = hazard.radius + kMargin;
        return dx * dx + dy * dy <= reach * reach;
    }

    std::vector<AirborneHazard> hazards_;
    float bob_ = 0.0f;
};

}  // namespace leap
