/*
 * Assembles the splash scene: first the managers, then the canvas whose elements are handed to the
 * splash manager. The art library must already be a system of the world, as its sprites and its
 * loaded state are read straight away. That state is passed on through the addressable manager,
 * and the error popup is built in either case and left hidden.
 */
#include "scenes/splash_scene.hpp"

#include "menus/addressable_manager.hpp"
#include "menus/splash_screen_manager.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "scenes/art_library.hpp"
#include "scenes/cloud_managers.hpp"
#include "scenes/content.hpp"
#include "scenes/menu_parts.hpp"
#include "scenes/menu_video.hpp"
#include "scenes/native_ad_panel.hpp"
#include "scenes/purchase_layer.hpp"
#include "scenes/ui_parts.hpp"

namespace leap {

namespace {

using namespace ui_parts;

/// A dark card colour that stays readable when the art set is missing.
constexpr Color kErrorCard{0.16f, 0.13f, 0.3f, 1.0f};

void buildErrorPopup(World& world, Transform& canvas, SplashScreenManager& splash) {
    GameObject& popup = menu_parts::popupScreen(world, canvas, "InternetErrorPopup");
    Image& card = menu_parts::panel(world, "Panel", popup.transform(), "popup bg", {0.0f, 0.0f},
                                    {900.0f, 700.0f});
    // Without its sprite the card takes a dark colour, so the white text on it can still be read.
    // This popup reports missing pictures, so it cannot rely on having any itself.
    if (!card.sprite()) {
        card.setColor(kErrorCard);
    }
    label(world, "Text", card.transform(), "The game's pictures could not be loaded.",
          {0.0f, 120.0f}, {780.0f, 200.0f}, 52, kPaper);
    label(world, "Hint", card.transform(), "Reinstall the game and start it again.", {0.0f, -20.0f},
          {780.0f, 120.0f}, 40, kPaper);
    Button& ok = menu_parts::textButton(world, "OkButton", card.transform(), "buy btn_new", "OK",
                                        {0.0f, -220.0f}, {300.0f, 110.0f},
                                        call(splash, &SplashScreenManager::onClickOKOnErrorPopup));
    // The button gets the same treatment: a green face when its sprite is missing. The null check
    // covers a button object that carries no image.
    if (Image* face = ok.gameObject().getComponent<Image>(); face != nullptr && !face->sprite()) {
        face->setColor({0.2f, 0.6f, 0.3f, 1.0f});
    }
    // The splash manager keeps the popup's handle, through which it can be shown later.
    splash.internetErrorPopup = popup;
    popup.setActive(false);
}

void buildSplashCanvas(World& world, SplashScreenManager& splash) {
    GameObject& canvasObject = world.createObject("Canvas");
    canvasObject.addComponent<Canvas>();
    Transform& canvas = canvasObject.transform();
    GameObject& back = fill(world, "Background", canvas);
    // The background goes in before the other elements of the canvas, which are added after it as
    // its siblings.
    back.addComponent<Image>().setSprite(world.system<ArtLibrary>().sprite("LoadingBG"));

    splash.GameTitle =
        image(world, "GameTitle", canvas, "Title", {0.0f, 560.0f}, {1000.0f, 400.0f}).gameObject();
    splash.CharacterImage =
        image(world, "CharacterImage", canvas, "main chrachter", {0.0f, 20.0f}, {560.0f, 560.0f})
            .gameObject();
    splash.loadingText = label(world, "LoadingText", canvas, "LOADING...", {0.0f, -520.0f},
                               {800.0f, 90.0f}, 64, kPaper)
                             .gameObject();
    splash.loadingAssetsText = label(world, "LoadingAssetsText", canvas, "Loading assets...",
                                     {0.0f, -700.0f}, {800.0f, 70.0f}, 40, kPaper)
                                   .gameObject();
    splash.loadingBar = menu_parts::loadingSlider(world, "LoadingBar", canvas, "Loadng bg",
                                                  "loading fill", {0.0f, -610.0f}, {800.0f, 70.0f});
    // The ad panel sits inside an area of its own, so switching that one object on or off shows or
    // hides the whole ad.
    GameObject& adArea =
        rect(world, "SplashScreenNativeAd", canvas, {0.0f, -330.0f}, {820.0f, 330.0f});
    buildNativeAdPanel(world, adArea.transform(), {0.0f, 0.0f});
    adArea.setActive(false);
    splash.SplashScreenNativeAd = adArea;
    buildErrorPopup(world, canvas, splash);
}

}  // namespace

void buildSplashScene(World& world) {
    const ArtLibrary& art = world.system<ArtLibrary>();

    auto& addressables =
        world.createObject("AddressableManager").addComponent<AddressableManager>();
    // The addressable manager gets the interface sprites and the outcome of the art loading
    // together, before the splash manager exists. The outcome is already known here, so it is set
    // to loaded or failed with no state in between.
    addressables.sprites = art.art().uiSprites();
    addressables.UILoaded =
        art.loaded() ? AddressableManager::kUILoaded : AddressableManager::kUIFailedToLoad;

    buildCloudManagers(world);
    buildPurchaseLayer(world, gameContent());

    buildMenuVideo(world);

    // Created last, after the managers above, and then given its canvas, so its handles to the
    // bar, the texts and the popup are filled before this function returns.
    auto& splash = world.createObject("SplashScreenManager").addComponent<SplashScreenManager>();
    buildSplashCanvas(world, splash);
}

}  // namespace leap
