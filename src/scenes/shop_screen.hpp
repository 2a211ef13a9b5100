#pragma once

namespace leap {

class MenuHandler;
class Transform;
class World;
struct GameContent;

/// Both variants of the shop under the canvas, wired to `menu` with their image slots; both
/// start hidden. Each sells the coin and gem packs and the three permanent products of
/// `content` at the prices the store shows. Paths under ShopScreen and
/// ShopScreenWithNativeAd: Panel/CloseButton; Panel/CoinPacks/Pack<k> and
/// Panel/GemPacks/Pack<k> (k from 1) each with Picture, Amount and BuyButton (its Label the
/// price); Panel/Permanent/RemoveAds, AllPlayers and SuperOffer each with a BuyButton;
/// StoreNotReadyPopup (Panel/Text, Panel/OkButton); the native-ad variant also has
/// Panel/NativeAdPanel.
void buildShopScreens(World& world, Transform& canvas, MenuHandler& menu,
                      const GameContent& content);

}  // namespace leap
