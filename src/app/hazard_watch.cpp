/*
 * Describes standing, walking and jumping as functions from time to feet position and hands each
 * to the shared sampling loop, which compares it with where the hazards will be at that moment.
 * Only the motion and the slack around it differ between the three. The hazards and the bob come
 * from the last refresh, so that has to run before a question is asked.
 */
#include "app/hazard_watch.hpp"

#include <cmath>

#include "gameplay/player_controller.hpp"

namespace leap {

bool HazardWatch::meetsStanding(Vec2 size, Vec2 feet, float seconds) const {
    return meets(
        size,
        [this, feet](float, Vec2& slack) {
            slack = {0.0f, bob_};
            return feet;
        },
        seconds);
}

bool HazardWatch::meetsWalk(Vec2 size, Vec2 feet, float toX, float seconds) const {
    const float distance = toX - feet.x;
    const float walkSeconds = std::fabs(distance) / PlayerController::kWalkSpeed;
    return meets(
        size,
        [this, feet, distance, walkSeconds](float t, Vec2& slack) {
            slack = {0.0f, bob_};
            // A walk of no length counts as already finished, which also avoids dividing by zero.
            // Past the end the part stays at 1, so the body stands at its goal.
            const float part = walkSeconds > 0.0f ? std::min(t / walkSeconds, 1.0f) : 1.0f;
            return Vec2{feet.x + distance * part, feet.y};
        },
        seconds);
}

bool HazardWatch::meetsJump(const JumpFlight& flight, Vec2 feet, float power, Vec2 landing,
                            float landingY, bool landingMoves, float seconds) const {
    const Vec2 landingSlack = landingMoves ? Vec2{kLandingDrift, kBob} : Vec2{};
    // The jump leaves a frame or two after the tap, and a hazard falls a good way in that
    // time: try the flight leaving at any moment of that lag.
    for (float lag = 0.0f; lag <= kTapLagSeconds + 1e-4f; lag += kStep) {
        // The y of the landing is a duration, not a height. With a lag of 0.04 and a flight of 0.5
        // seconds, the body waits until 0.04, flies until 0.54 and then stands at the landing
        // spot.
        const float flightEnds = lag + landing.y;
        const bool meetsOne = meets(
            flight.body().size,
            [this, &flight, feet, power, landing, landingY, landingSlack, lag, flightEnds](
                float t, Vec2& slack) {
                slack = t < lag ? Vec2{0.0f, bob_} : t >= flightEnds ? landingSlack : Vec2{};
                return t < lag          ? feet
                       : t < flightEnds ? flight.feetAt(feet, power, t - lag)
                                        : Vec2{landing.x, landingY};
            },
            seconds + lag);
        if (meetsOne) {
            return true;
        }
    }
    return false;
}

}  // namespace leap
