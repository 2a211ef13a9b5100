#pragma once

#include "platform/engine/math.hpp"

namespace leap {

class LeaderboardHandler;
class MenuHandler;
class Transform;
class World;

/// The leaderboard screen's status panels over its list, `size` big at `position` on the
/// card `card`, wired to `menu`: "LoadingPanel" (hidden) with its spinner while the list
/// loads, and "NotConnectedPanel" (shown until a load finds the player signed in) with its
/// "ConnectButton", which calls `handler`.
void buildLeaderboardPanels(World& world, Transform& card, Vec2 position, Vec2 size,
                            MenuHandler& menu, LeaderboardHandler& handler);

}  // namespace leap
