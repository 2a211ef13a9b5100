#pragma once

namespace leap {

class GameObject;
class MenuHandler;
class Transform;
class World;
struct GameContent;

/// The screens whose content later versions fill, each a titled panel whose close button
/// leads back to the main menu, wired to `menu`; all start hidden. Paths under the canvas:
///   DailyMissionsScreen, LeaderboardScreen; each has Panel/CloseButton.
void buildPlaceholderScreens(World& world, Transform& canvas, MenuHandler& menu);

/// The tutorial screen "TutorialScreen" over the main menu, wired to `menu` with its image
/// slots; Panel/CloseButton closes it through the main menu. Build it after the main menus.
void buildTutorialScreen(World& world, Transform& canvas, MenuHandler& menu);

/// The level-progress rewards screen "ProgressRewardsScreen" under the canvas, with its
/// reward table (the milestones of `content`) and the pictures of the reward kinds;
/// Panel/CloseButton leads back to the main menu. It is built shown and hides itself on
/// its start, so it must be built before the menu handler, whose start hides the screens.
GameObject& buildProgressRewardsScreen(World& world, Transform& canvas, const GameContent& content);

}  // namespace leap
