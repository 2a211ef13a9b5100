#pragma once

namespace leap {

class MenuHandler;
class World;

/// The main scene's `InappsManager`, wired to the buy and purchased faces of both shop
/// variants and the remove-ads buttons of both main menus, which `menu` holds built.
void buildInappsManager(World& world, MenuHandler& menu);

}  // namespace leap
