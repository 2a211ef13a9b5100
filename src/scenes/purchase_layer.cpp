/*
 * Sets up the store's purchase handling once, for use across scene loads. buildPurchaseLayer
 * creates a canvas with a high sorting order, has buildDialog put a hidden dialog on it, and then
 * connects that dialog, the product ids and the grants to a new InappListener. Both objects are
 * made within one construction bracket, so the listener has these fields before the bracket
 * closes.
 */
#include "scenes/purchase_layer.hpp"

#include "monetisation/inapp_listener.hpp"
#include "monetisation/purchase_dialog.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "scenes/content.hpp"
#include "scenes/menu_parts.hpp"
#include "scenes/ui_parts.hpp"

namespace leap {

namespace {

using namespace ui_parts;

/// Above the ads, as a store's own sheet is over the app and its ads.
constexpr int kStoreCanvasOrder = 110;
constexpr Vec2 kCardSize{900.0f, 760.0f};
/// Height of the card picture's coloured head band, in canvas units at this card size.
constexpr float kHeadHeight = 150.0f;

PurchaseDialog& buildDialog(World& world, Transform& canvas) {
    auto& dialog = canvas.gameObject().addComponent<PurchaseDialog>();
    GameObject& panel = menu_parts::popupScreen(world, canvas, "PurchaseDialog");
    Image& card = menu_parts::panel(world, "Panel", panel.transform(), "Powerups small popup",
                                    {0.0f, 0.0f}, kCardSize);
    Transform& face = card.transform();
    const float top = kCardSize.y / 2.0f;
    label(world, "Heading", face, "STORE", {0.0f, top - kHeadHeight / 2.0f}, {700.0f, 110.0f}, 56,
          kPaper);
    dialog.titleText = label(world, "Title", face, "", {0.0f, 150.0f}, {800.0f, 110.0f}, 50);
    dialog.priceText = label(world, "Price", face, "", {0.0f, 50.0f}, {600.0f, 90.0f}, 64);
    // This box overlaps the price's (-70 to 110 against 5 to 95), so showing both texts at once
    // would print one over the other.
    dialog.messageText = label(world, "Message", face, "", {0.0f, 20.0f}, {800.0f, 180.0f}, 44);
    dialog.buyButton =
        menu_parts::textButton(world, "BuyButton", face, "buy button 1", "BUY", {170.0f, -230.0f},
                               {300.0f, 120.0f}, call(dialog, &PurchaseDialog::onClickBuy), 52)
            .gameObject();
    dialog.cancelButton = menu_parts::textButton(world, "CancelButton", face, "buy btn_new",
                                                 "CANCEL", {-170.0f, -230.0f}, {300.0f, 120.0f},
                                                 call(dialog, &PurchaseDialog::onClickCancel), 46)
                              .gameObject();
    // Centred from -150 to 150, OK would overlap both CANCEL and BUY, which leave only 40 units
    // between them; it has to take their place.
    dialog.okButton =
        menu_parts::textButton(world, "OkButton", face, "buy button 1", "OK", {0.0f, -230.0f},
                               {300.0f, 120.0f}, call(dialog, &PurchaseDialog::onClickOk), 52)
            .gameObject();
    dialog.panel = panel;
    panel.setActive(false);
    return dialog;
}

}  // namespace

void buildPurchaseLayer(World& world, const GameContent& content) {
    // An existing listener means the layer is already there; returning before beginConstruction
    // also keeps the begin and end calls paired.
    if (InappListener::instance(world)) {
        return;
    }
    world.beginConstruction();
    GameObject& canvasObject = world.createObject("StoreCanvas");
    canvasObject.addComponent<Canvas>().setSortingOrder(kStoreCanvasOrder);
    PurchaseDialog& dialog = buildDialog(world, canvasObject.transform());
    // The listener keeps a reference to the dialog, so the canvas that carries it must outlive the
    // scene.
    world.dontDestroyOnLoad(canvasObject);

    auto& listener = world.createObject("InappListener").addComponent<InappListener>();
    listener.nonConsumableProductIds = content.purchaseStore.nonConsumableProductIds;
    listener.productGrants = productGrants(content.shopProducts, content.purchaseStore);
    listener.purchaseDialog = dialog;
    world.endConstruction();
}

}  // namespace leap
