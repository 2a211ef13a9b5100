#pragma once

namespace leap {

class MenuHandler;
class Transform;
class World;
struct GameContent;

/// The in-app offer popup over a completed even level, "InappPopup" under the canvas, with
/// its three cards and buttons wired into `menu`. Paths under Canvas/InappPopup/Panel:
/// CoinsCard, UnlockAllPlayersCard, RemoveAdsCard (each with BuyButton), CloseButton.
/// The close button appears after the content's delay and returns to the level-complete
/// screen.
void buildInappPopup(World& world, Transform& canvas, MenuHandler& menu,
                     const GameContent& content);

}  // namespace leap
