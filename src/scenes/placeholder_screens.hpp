#pragma once

namespace leap {

class MenuHandler;
class Transform;
class World;

/// The screen whose content a later version fills, "LeaderboardScreen": a titled panel
/// whose Panel/CloseButton leads back to the main menu, wired to `menu`; it starts hidden.
/// Its card also holds the status panels (leaderboard_panels.hpp).
void buildPlaceholderScreens(World& world, Transform& canvas, MenuHandler& menu);

/// The tutorial screen "TutorialScreen" over the main menu, wired to `menu` with its image
/// slots; Panel/CloseButton closes it through the main menu. Build it after the main menus.
void buildTutorialScreen(World& world, Transform& canvas, MenuHandler& menu);

}  // namespace leap
