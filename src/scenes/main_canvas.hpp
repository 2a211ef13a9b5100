#pragma once

namespace leap {

class MenuHandler;
class World;
struct GameContent;

/// The main scene's canvas and its menu handler: the root "Canvas" with every screen of a
/// Classic run in drawing order (ProgressRewardsScreen, the menu screens of
/// `buildMenuScreens`, GamePlayScreen, PauseScreen, PauseScreenWithNativeAd,
/// LevelCompleteScreen, LevelCompleteScreenWithNativeAd, GameOverScreen,
/// GameOverScreenWithNativeAd, InappPopup, then the overlays of `buildMenuOverlays`), and the
/// root "MenuHandler" with every screen wired to it.
MenuHandler& buildMainCanvas(World& world, const GameContent& content);

}  // namespace leap
