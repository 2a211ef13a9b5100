#pragma once

#include <cstdint>

namespace leap {

class Physics2D;

/// The physics layers of the main scene's objects.
namespace layers {
/// Platform grounds, the shield floor and ground obstacles: what the character stands on,
/// hits, and what stops the trajectory preview.
inline constexpr int kPlatform = 6;
inline constexpr int kPlayer = 8;
/// Eggs, snowballs and fireballs.
inline constexpr int kHazard = 9;
/// Coins.
inline constexpr int kPickup = 10;
/// The fall zone below the row.
inline constexpr int kZone = 11;
/// The Infinite-mode recycling zone, which meets platform grounds only.
inline constexpr int kRecycleZone = 12;

inline constexpr std::uint32_t bit(int layer) {
    return 1u << static_cast<unsigned>(layer);
}
}  // namespace layers

/// Hazards fly through platforms, pickups and zones; the character meets everything but
/// another character and the recycling zone, which meets platform grounds alone.
void setUpCollisionMatrix(Physics2D& physics);

}  // namespace leap
