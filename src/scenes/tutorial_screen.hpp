#pragma once

namespace leap {

class MenuHandler;
class Transform;
class World;

/// The tutorial screen "TutorialScreen" over the main menu, wired to `menu` with its image
/// slots; Panel/CloseButton closes it through the main menu. Build it after the main menus.
void buildTutorialScreen(World& world, Transform& canvas, MenuHandler& menu);

}  // namespace leap
