#pragma once

namespace leap {

class MenuHandler;
class Transform;
class World;

/// The screens whose content later versions fill, each a titled panel whose close button
/// leads back to the main menu, wired to `menu`; all start hidden. Paths under the canvas:
///   DailyMissionsScreen, LeaderboardScreen; each has Panel/CloseButton.
void buildPlaceholderScreens(World& world, Transform& canvas, MenuHandler& menu);

/// The tutorial screen "TutorialScreen" over the main menu, wired to `menu` with its image
/// slots; Panel/CloseButton closes it through the main menu. Build it after the main menus.
void buildTutorialScreen(World& world, Transform& canvas, MenuHandler& menu);

}  // namespace leap
