#pragma once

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
    /// The level slots of each powerup (slot index = level − 1), at least 5 each; each slot
    /// has an image and a text label among its children.
    std::vector<Ref<GameObject>> shieldPowerUpUpgrades;
    std::vector<Ref<GameObject>> parabolaPowerUpUpgrades;
    std::vector<Ref<GameObject>> invincibilityPowerUpUpgrades;
    /// Looks of a reached and of an unreached level slot.
    SpritePtr upgradeDoneSprite;
    SpritePtr upgradeNotDoneSprite;
    /// Gem price of the next upgrade, indexed by the current level; its length is the
    /// highest level.
    std::vector<int> upgradesPrices;
    /// Coin price of one powerup of each kind.
    int parabolaPowerupPrice = 250;
    int shieldPowerupPrice = 400;
    int invincibilityPowerupPrice = 600;
    /// Price texts on the upgrade buttons: the button is the nearest one above the label,
    /// the currency icon the first image below it.
    Ref<Text> ShieldUpgradePrice;
    Ref<Text> ParabolaUpgradePrice;
    Ref<Text> invincibilityUpgradePrice;
    /// Powerups owned.
    Ref<Text> ShieldCountText;
    Ref<Text> ParabolaCountText;
    Ref<Text> invincibilityCountText;
    /// Shop variants: the notice that the store has not started.
    Ref<GameObject> storeNotReadyPopup;

    /// Screen shown: no popup left open; on the powerups screen the counts, prices and level
    /// slots from the saved data.
    void onEnable() override;

    void onClickBuyParabolaPowerup();
    void onClickBuyShieldPowerup();
    void onClickBuyInvincibilityPowerup();
    void onClickUpgradeParabola();
    void onClickUpgradeShield();
    void onClickUpgradeInvincibility();
    /// A store product's buy button on the shop variants: the store asks the player to
    /// confirm, or, while it has not started, the shop says so.
    void onClickBuyProduct(std::string_view productId);
    void onClickBack();

private:
    void buy(PowerupKind kind);
    void upgrade(PowerupKind kind);
    /// "  <price>" while a higher level exists; "Upgraded" with the icon hidden and the
    /// button disabled at the highest level.
    void writeUpgradePrice(PowerupKind kind, int level);
    /// Slots below the level done without label, the level's slot done with its label,
    /// the rest not done without label.
    void writeLevelSlots(PowerupKind kind, int level);
    void writeCount(PowerupKind kind);
    void showFailure(bool coins);
    void showSuccess(std::string_view message);

    /// The fields of one powerup, and how the popups name it ("precision" for the
    /// parabola).
    struct PowerupFields {
        std::string_view shownName;
        int price;
        const Ref<Text>& count;
        const Ref<Text>& upgradePrice;
        const std::vector<Ref<GameObject>>& slots;
    };
    PowerupFields fieldsOf(PowerupKind kind) const;
};

}  // namespace leap
