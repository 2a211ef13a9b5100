#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace leap {

class GameObject;
struct ProductGrant;

/// Turns completed purchases into game state: the grant of each product, and the swap of
/// each permanent product's buy button for its purchased face in the shop. Permanent
/// products are granted again from their receipts at every start, and those grants only
/// set values. It lives in the main scene.
class InappsManager final : public Component {
public:
    /// Game seconds from a grant to the swap of the product's faces.
    static constexpr float kFaceSwapDelaySeconds = 1.0f;
    /// Game seconds from a special offer's grant to the close of the offers screen.
    static constexpr float kOffersCloseDelaySeconds = 0.5f;

    /// The live instance of `world`; null until one awakes.
    static InappsManager* Instance(World& world);

    /// The buy and purchased faces of the three permanent products, one of each in every
    /// shop variant.
    std::vector<Ref<GameObject>> removeAdsBuyButton;
    std::vector<Ref<GameObject>> removeAdsPurchasedButton;
    std::vector<Ref<GameObject>> buyAllPlayersBuyButton;
    std::vector<Ref<GameObject>> buyAllPlayersPurchasedButton;
    std::vector<Ref<GameObject>> superOfferBuyButton;
    std::vector<Ref<GameObject>> superOfferPurchasedButton;
    /// The remove-ads button of each main-menu variant, with its button and animation.
    Ref<GameObject> removeAdsButtonOnMainMenu;
    Ref<GameObject> removeAdsButtonOnMainMenuWithNativeAd;

    /// Becomes `Instance`, or removes itself when another instance is live.
    void awake() override;
    /// Grants the permanent products the purchase listener found owned.
    void start() override;

    /// For each permanent product owned, its grant; then, with remove ads and all players
    /// owned but not the super offer, the super offer's purchased face too.
    void checkAlreadyPurcahsedProducts();
    /// The grant and the face swap of permanent product `id` (0 remove ads, 1 all players,
    /// 2 super offer).
    void CheckProductPurchased(int id);
    /// The grant a store product is bound to.
    void grant(const ProductGrant& product);

    void CoinsPurchased(std::int32_t coins);
    void GemsPurchased(std::int32_t gems);
    void RemoveAdsPurchased();
    void BuyAllPlayersOfferPurchased();
    void SuperOfferPurchased();
    void WeeklySpecialOfferPurchased();
    void MonthlySpecialOfferPurchased();
    void YearlySpecialOfferPurchased();

    void DisableRemoveAdBuyButton();
    void DisableBuyAllPlayersBuyButton();
    void DisableSuperOfferBuyButton();
    /// Closes the special-offers screen, back to the main menu.
    void DisableSpecialOffersScreen();

private:
    void specialOfferPurchased(std::int32_t offer);
};

}  // namespace leap
