#pragma once

namespace leap {

class MenuHandler;
class Transform;
class World;

/// The leaderboard screen's status panels on its card `card`, wired to `menu`:
/// "LoadingPanel" (hidden) while the list loads, and "NotConnectedPanel" (shown until a
/// load finds the player signed in) with its "ConnectButton". The screen's controller, a
/// `LeaderboardHandler`, goes on `screen`.
void buildLeaderboardPanels(World& world, Transform& screen, Transform& card, MenuHandler& menu);

}  // namespace leap
