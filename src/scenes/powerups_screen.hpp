#pragma once

namespace leap {

class MenuHandler;
class Transform;
class World;
struct GameContent;

/// The powerups screen "PowerupsScreen" under the canvas, wired to `menu` with its image
/// slots, at the prices of `content`; it starts hidden. Paths under it:
///   PowerupsPopupIfNotNativeAd, PowerupsPopupIfNativeAd (the small and the large card);
///   PowerupsPanel with CloseButton, BuyTab, UpgradeTab,
///     BuyPanel/<Kind>/BuyButton (Price) and <Kind>/Count, BuyPanel/NativeAdPanel,
///     UpgradePanel/UpgradeSectionScrollView/Content/<Kind> with UpgradeButton/Price and
///     Levels/Slot1 … Slot5 (each Bar and Label), Content/NativeAdPanel,
///     where <Kind> is Parabola, Shield or Invincibility;
///   PurchaseCompletePopup and NotEnoughPopup (Panel/Text; the latter with
///   Panel/GetCoinsButton and Panel/GetGemsButton).
void buildPowerupsScreen(World& world, Transform& canvas, MenuHandler& menu,
                         const GameContent& content);

}  // namespace leap
