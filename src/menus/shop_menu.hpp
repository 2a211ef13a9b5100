#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "core/powerup_kind.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/render/sprite.hpp"

namespace leap {

class GameObject;
class NativeAdDisplay;
class Text;

/// The powerups screen's controls and price of one powerup kind.
struct PowerupShopControls {
    /// Coins one powerup costs.
    int price = 0;
    /// Powerups owned (`ShieldCountText`).
    Ref<Text> countText;
    /// The price text on the upgrade button (`ShieldUpgradePrice`): the button is the nearest
    /// one above the label, the currency icon the first image below it.
    Ref<Text> upgradePrice;
    /// The level slots (`shieldPowerUpUpgrades`, slot index = level − 1), at least 5; each
    /// has an image and a text label among its children.
    std::vector<Ref<GameObject>> upgradeSlots;
};

/// The shop and the powerups screen, one component on each. On the powerups screen the
/// player buys single powerups with coins and raises each powerup's upgrade level with
/// gems; on the two shop variants the goods are store products, which a press buys from the
/// purchase store.
class ShopMenu final : public Component {
public:
    /// True on the powerups screen; false on the two shop variants.
    bool isPowerupScreen = false;
    /// The shop's native-ad panel; empty on the plain variant.
    Ref<NativeAdDisplay> nativeAdPanel;
    /// On the powerups screen: [0] the panel of the buy section, [1] of the upgrade section.
    std::vector<Ref<NativeAdDisplay>> nativeAdPanelsForPowerUpScreen;

    Ref<GameObject> purchaseCompletePopup;
    Ref<Text> purchaseCompleteText;
    /// The failure popup, for coins and for gems alike.
    Ref<GameObject> notEnoughCoinsPopup;
    Ref<Text> notEnoughCoinsText;
    /// The failure popup's ways to the coins and to the gems; exactly one is shown.
    Ref<GameObject> notEnoughCoinsButton;
    Ref<GameObject> notEnoughGemsButton;
    /// Looks of a reached and of an unreached level slot.
    SpritePtr upgradeDoneSprite;
    SpritePtr upgradeNotDoneSprite;
    /// Gem price of the next upgrade, indexed by the current level; its length is the
    /// highest level.
    std::vector<int> upgradesPrices;
    /// The controls of each powerup kind on the powerups screen, at `powerupIndex(kind)`.
    std::array<PowerupShopControls, kPowerupKindCount> powerups = [] {
        std::array<PowerupShopControls, kPowerupKindCount> controls;
        for (std::size_t i = 0; i < kPowerupKindCount; ++i) {
            controls[i].price = kPowerupTable[i].coinPrice;
        }
        return controls;
    }();
    /// Shop variants: the notice that the store has not started.
    Ref<GameObject> storeNotReadyPopup;

    /// Screen shown: no popup left open; on the powerups screen the counts, prices and level
    /// slots from the saved data.
    void onEnable() override;

    /// Buys one powerup of `kind` with coins.
    void buy(PowerupKind kind);
    /// Raises the upgrade level of `kind` by one with gems.
    void upgrade(PowerupKind kind);
    void onClickBuyParabolaPowerup() { buy(PowerupKind::Parabola); }
    void onClickBuyShieldPowerup() { buy(PowerupKind::Shield); }
    void onClickBuyInvincibilityPowerup() { buy(PowerupKind::Invincibility); }
    void onClickUpgradeParabola() { upgrade(PowerupKind::Parabola); }
    void onClickUpgradeShield() { upgrade(PowerupKind::Shield); }
    void onClickUpgradeInvincibility() { upgrade(PowerupKind::Invincibility); }
    /// A store product's buy button on the shop variants: the store asks the player to
    /// confirm, or, while it has not started, the shop says so.
    void onClickBuyProduct(std::string_view productId);
    void onClickBack();

    PowerupShopControls& powerup(PowerupKind kind) { return powerups[powerupIndex(kind)]; }
    const PowerupShopControls& powerup(PowerupKind kind) const {
        return powerups[powerupIndex(kind)];
    }

private:
    /// "  <price>" while a higher level exists; "Upgraded" with the icon hidden and the
    /// button disabled at the highest level.
    void writeUpgradePrice(PowerupKind kind, int level);
    /// Slots below the level done without label, the level's slot done with its label,
    /// the rest not done without label.
    void writeLevelSlots(PowerupKind kind, int level);
    void writeCount(PowerupKind kind);
    void showFailure(bool coins);
    void showSuccess(std::string_view message);
};

}  // namespace leap
