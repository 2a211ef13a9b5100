#pragma once

namespace leap {

class MenuHandler;
class Transform;
class World;
struct GameContent;

/// Every full-screen menu of the main scene under `canvas`, wired to `menu`: both main
/// menus, both settings, both character and environment selections, the tutorial and the
/// screens later versions fill; also the store page the exit confirmation rates on. Build
/// them before the run's HUD, so the HUD and the run's popups draw over them.
void buildMenuScreens(World& world, Transform& canvas, MenuHandler& menu,
                      const GameContent& content);

/// The menus' overlays under `canvas`, wired to `menu`: the special offers, both exit
/// confirmations, the store and video notices, and both loading screens, which cover
/// everything, the run's screens too.
/// Build them last. Also builds the menus' video backdrop when none lives yet, and the
/// switch that shows it while the menus are up.
void buildMenuOverlays(World& world, Transform& canvas, MenuHandler& menu);

}  // namespace leap
