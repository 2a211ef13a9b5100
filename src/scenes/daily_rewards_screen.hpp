#pragma once

namespace leap {

class MenuHandler;
class Transform;
class World;
struct GameContent;

/// The daily rewards screen "DailyRewardsScreen" under `canvas`, wired to `menu`, with the
/// `DailyRewardsHandler` on the menu root beside `menu` (its period from `content`). The
/// screen holds both popups (PopupWithoutNativeAd, PopupWithNativeAd, each with its ready
/// effect and gift box), the native-ad holder "NativeAd", and "InsidePanel" with the seven
/// cards (Cards/Day1 ... Day7), the CollectButton and the CloseButton, which the menus move
/// for the layout; "RewardGivenPanel" names a collected reward until its OkButton. The
/// screen starts hidden.
void buildDailyRewardsScreen(World& world, Transform& canvas, MenuHandler& menu,
                             const GameContent& content);

}  // namespace leap
