/*
 * Builds the main menu in its plain and native-ad variants, each with its own `MainMenu` component
 * and image slots but sharing one `MenuHandler`. Widgets are created from back to front, since
 * later siblings draw over earlier ones. References go to three places: `MainMenu` fields for what
 * that component works with, `images` for the pictures, and the shared handler for the offers
 * button and the finished menus. Most presses call `MainMenu`, while offers and the tutorial
 * screen involve the shared handler. Each variant is hidden once built.
 */
#include "scenes/main_menu_screen.hpp"

#include <string>
#include <vector>

#include "menus/main_menu.hpp"
#include "menus/menu_handler.hpp"
#include "monetisation/native_ad_display.hpp"
#include "platform/anim/animator.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "scenes/art_library.hpp"
#include "scenes/content.hpp"
#include "scenes/menu_parts.hpp"
#include "scenes/native_ad_panel.hpp"
#include "scenes/store_button.hpp"
#include "scenes/ui_parts.hpp"

namespace leap {

namespace {

using namespace ui_parts;

// Distance of both side columns from the middle. A round button there reaches out to 420 + 75 =
// 495.
constexpr float kColumnX = 420.0f;
constexpr Vec2 kRoundButton{150.0f, 150.0f};
constexpr Vec2 kBar{300.0f, 87.0f};

// Buttons are created as controls, but the slots hold pictures; this takes the picture on the
// button's own object.
Ref<Image> imageOf(Button& control) {
    return control.gameObject().getComponent<Image>();
}

/// A coin or gem bar with its amount and its plus button.
Ref<Text> balanceBar(World& world, Transform& root, const char* name, const char* art,
                     const char* textName, float x, MainMenu& main, void (MainMenu::*onPlus)(),
                     const std::string& packId, Ref<Image>& bar, MainMenuImages& images) {
    Image& picture = menu_parts::panel(world, name, root, art, {x, -60.0f}, kBar);
    auto* shape = picture.gameObject().getComponent<RectTransform>();
    // Moves the bar to the top edge of the screen. The position is set again because it now counts
    // from there: the bar's upper edge lies 60 below the top and, with a height of 87, its lower
    // edge 147 below.
    shape->setAnchors(kTop, kTop);
    shape->setPivot(kTop);
    shape->setAnchoredPosition({x, -60.0f});
    bar = picture;
    Text& amount = label(world, textName, picture.transform(), "0", {30.0f, 0.0f}, {170.0f, 70.0f},
                         46, kPaper);
    // The centre lies 10 inside the bar's right edge, at 300 / 2 - 10 = 140, so the 76 wide button
    // spans 102 to 178 and sticks out by 28.
    Button& plus = button(world, "PlusButton", picture.transform(), "PlusButton",
                          {kBar.x / 2.0f - 10.0f, 0.0f}, {76.0f, 76.0f},
                          buyOnPress(world, packId, call(main, onPlus)));
    // Both bars append to the same list. The caller builds the coin bar first, so the coin button
    // precedes the gem button.
    images.PlusButtons.push_back(imageOf(plus));
    return amount;
}

// Everything but the button itself is parented to the button, so its parts are placed from the
// button's centre and move with it.
void buildProgressButton(World& world, Transform& root, MainMenu& main, MainMenuImages& images,
                         Vec2 at) {
    Button& progress = button(world, "ProgressRewardsButton", root, "progress reward", at,
                              kRoundButton, call(main, &MainMenu::onClickProgressRewards));
    images.ProgressRewardsButton = imageOf(progress);
    Transform& face = progress.transform();
    // Both crowns take the same spot and neither is hidden here; they are kept as whole objects so
    // that either can be switched off.
    main.GoldCrownOnProgressLevelButton =
        image(world, "GoldCrown", face, "level bg", {0.0f, 96.0f}, {84.0f, 84.0f}).gameObject();
    main.SilverCrownOnProgressLevelButton =
        image(world, "SilverCrown", face, "level bg un slected", {0.0f, 96.0f}, {84.0f, 84.0f})
            .gameObject();
    // Created after the crowns at the same position, so the number draws on top of whichever is
    // visible.
    main.levelNumberProgressLevelButton =
        label(world, "LevelText", face, "1", {0.0f, 96.0f}, {80.0f, 60.0f}, 38, kPaper);
    // The icon ends at -50 + 26 = -24 and the amount's box begins at 40 - 60 = -20. Left alignment
    // keeps the number next to the icon however many digits it has.
    main.RewardImageOnProgressLevelButton =
        image(world, "RewardImage", face, "icon_golds copy", {-50.0f, -100.0f}, {52.0f, 52.0f});
    main.RewardAmountProgressLevelButton =
        label(world, "RewardAmount", face, "50", {40.0f, -100.0f}, {120.0f, 56.0f}, 36, kPaper,
              TextAnchor::MiddleLeft);
    main.iImage =
        image(world, "NoticeMark", face, "i", {60.0f, 60.0f}, {50.0f, 50.0f}).gameObject();
}

// `images` must be the slots of the same `variant`, as nothing here checks that they match.
MainMenu& buildMainMenu(World& world, Transform& canvas, MenuHandler& menu, Variant variant,
                        MainMenuImages& images) {
    const bool withNativeAd = variant == Variant::WithNativeAd;
    GameObject& screen = fill(world, withNativeAd ? "MainMenuWithNativeAd" : "MainMenu", canvas);
    auto& main = screen.addComponent<MainMenu>();
    Transform& root = screen.transform();

    // Created first so that it lies behind everything else on the screen.
    GameObject& still = fill(world, "StaticBG", root);
    still.addComponent<Image>().setSprite(world.system<ArtLibrary>().canvasSprite("menu_bg_0"));
    main.StaticBG = still;
    images.Beams = image(world, "Beams", root, "Beams", {0.0f, 120.0f}, {960.0f, 960.0f});
    images.Title = image(world, "Title", root, "Title", {0.0f, 600.0f}, {860.0f, 344.0f});
    // Higher on the native-ad variant, whose play button sits higher.
    images.Character = image(world, "Character", root, "mainChrachter",
                             {0.0f, withNativeAd ? 150.0f : 110.0f}, {480.0f, 480.0f});

    // Offsets count inward from the corner, hence 40 to the right here and -40 for the shop button
    // in the opposite corner.
    images.SettingsButton =
        imageOf(button(world, "SettingsButton", root, "settings", {40.0f, -40.0f}, {140.0f, 140.0f},
                       call(main, &MainMenu::onClickSettings), kTopLeft));
    images.ShopButton =
        imageOf(button(world, "ShopButton", root, "store", {-40.0f, -40.0f}, {140.0f, 140.0f},
                       call(main, &MainMenu::onClickShop), kTopRight));
    // The plus buttons sell the smallest pack, the remove-ads button the removal of ads.
    const GameContent& content = gameContent();
    // `front()` requires both pack lists to be non-empty, and it gives the smallest pack only
    // while the lists begin with it.
    main.coinsText = balanceBar(world, root, "CoinBar", "CoinsBar", "CoinsText", -160.0f, main,
                                &MainMenu::onClickMoreCoins,
                                content.shopProducts.coinPacks.front().id, images.CoinBar, images);
    main.gemsText = balanceBar(world, root, "GemBar", "dimondBar", "GemsText", 175.0f, main,
                               &MainMenu::onClickMoreGems, content.shopProducts.gemPacks.front().id,
                               images.GemBar, images);

    // The plain menu keeps its lowest row above the banner strip along the bottom; the
    // native-ad variant keeps it above the native ad, which sits above the banner strip.
    const float lowY = withNativeAd ? -190.0f : -330.0f;
    // The distance depends on the two button heights: half of 186 plus half of 160 is 173, which
    // leaves a gap of 27 in the plain variant and 12 in the native-ad one.
    const float infiniteY = lowY - (withNativeAd ? 185.0f : 200.0f);
    images.PlayButton = imageOf(button(world, "PlayButton", root, "PlayButton", {0.0f, lowY},
                                       {520.0f, 186.0f}, [handle = Ref<MainMenu>(main)] {
                                           // The press holds a checked reference, so it does
                                           // nothing once the menu is gone. The mode is set before
                                           // character selection opens, so that step already runs
                                           // under the chosen mode.
                                           if (handle) {
                                               handle->modeSelect(0);
                                               handle->onClickCharacterSelection();
                                           }
                                       }));
    Button& infinite = button(world, "InfiniteButton", root, "InfinitePlayBtn", {0.0f, infiniteY},
                              {420.0f, 160.0f}, [handle = Ref<MainMenu>(main)] {
                                  // The same two steps as the play button, with mode 1 in place of
                                  // 0.
                                  if (handle) {
                                      handle->modeSelect(1);
                                      handle->onClickCharacterSelection();
                                  }
                              });
    images.InfinitePlayButton = imageOf(infinite);
    main.infiniteModeBtn = infinite;
    // An empty rectangle over the whole button groups the padlock and its text, so a single object
    // shows or hides both.
    GameObject& lock =
        rect(world, "InfiniteLock", infinite.transform(), {0.0f, 0.0f}, {420.0f, 160.0f});
    image(world, "Lock", lock.transform(), "lock", {-140.0f, 0.0f}, {84.0f, 98.0f});
    label(world, "Text", lock.transform(), "LEVEL 6", {90.0f, -50.0f}, {200.0f, 50.0f}, 34, kPaper);
    main.infiniteLockText = lock;

    // The native-ad variant's columns are shorter, ending above its lowest row.
    const float top = withNativeAd ? 340.0f : 330.0f;
    // Rows go down by `step`, with an extra 30 above and below the progress button, whose crown
    // and reward stick out. With 340 and 165 the rows lie at 340, 175, -20 and -215.
    const float step = withNativeAd ? 165.0f : 175.0f;
    // Created before the button at the same place so that it shows behind it, leaving a rim of
    // (230 - 150) / 2 = 40 on each side.
    Image& effect = image(world, "DailyRewardsButtonEffect", root, "DailyRewardsButtonEffect",
                          {-kColumnX, top}, {230.0f, 230.0f});
    images.DailyRewardsButtonEffect = effect;
    images.DailyRewardsButton =
        imageOf(button(world, "DailyRewardsButton", root, "DailyRewardsButton", {-kColumnX, top},
                       kRoundButton, call(main, &MainMenu::onClickRewards)));
    images.DailyMissionsButton =
        imageOf(button(world, "DailyMissionsButton", root, "daily mission", {-kColumnX, top - step},
                       kRoundButton, call(main, &MainMenu::onClickDailyMissions)));
    buildProgressButton(world, root, main, images, {-kColumnX, top - 2.0f * step - 30.0f});
    images.CharacterButton = imageOf(button(world, "CharacterButton", root, "chrachterBtn",
                                            {-kColumnX, top - 3.0f * step - 60.0f}, kRoundButton,
                                            call(main, &MainMenu::onClickCharacterSelection)));

    images.PowerupsButton =
        imageOf(button(world, "PowerupsButton", root, "powerups", {kColumnX, top}, kRoundButton,
                       call(main, &MainMenu::onClickPowerups)));
    images.LeaderboardButton =
        imageOf(button(world, "LeaderboardButton", root, "icon_leaderboard", {kColumnX, top - step},
                       kRoundButton, call(main, &MainMenu::onClickLeaderboardButton)));
    // The press acts on two objects, so each has its own checked reference. `tutorialScreen` is
    // read only when pressed, which allows the screen to be wired after this button is built.
    images.TutorialButton = imageOf(
        button(world, "TutorialButton", root, "tutorialBtnn", {kColumnX, top - 2.0f * step - 30.0f},
               {140.0f, 140.0f}, [handle = Ref<MainMenu>(main), owner = Ref<MenuHandler>(menu)] {
                   if (handle) {
                       handle->onClicktutorialBtn();
                   }
                   if (owner && owner->tutorialScreen) {
                       owner->tutorialScreen->setActive(true);
                   }
               }));
    images.FreeCoinsButton = imageOf(button(world, "FreeCoinsButton", root, "FreeCoins",
                                            {kColumnX, top - 3.0f * step - 60.0f}, {170.0f, 170.0f},
                                            call(main, &MainMenu::onClickFreeCoins)));

    // With the ad, both buttons share the infinite button's row at -375, outside its half width of
    // 210. In the plain variant they go below it: that button ends at -530 - 80 = -610, and the
    // offer card begins at -700 + 86 = -614.
    const Vec2 removeAdsAt = withNativeAd ? Vec2{-kColumnX, infiniteY} : Vec2{-400.0f, -700.0f};
    const Vec2 offerAt = withNativeAd ? Vec2{kColumnX, infiniteY} : Vec2{120.0f, -700.0f};
    const Vec2 offerSize = withNativeAd ? Vec2{220.0f, 115.0f} : Vec2{330.0f, 172.0f};
    // The product list must be non-empty and begin with the removal of ads, because its first
    // entry is what this button sells.
    Button& removeAds =
        button(world, "RemoveAdsButton", root, "removeads", removeAdsAt, {150.0f, 150.0f},
               buyOnPress(world, content.purchaseStore.nonConsumableProductIds.front(),
                          call(main, &MainMenu::onClickNoAds)));
    // Its animation, which stops once ads are removed.
    removeAds.gameObject().addComponent<Animator>().addState("pulse",
                                                             AnimationClip::pulse(0.06f, 1.2f));
    images.RemoveAdsButton = imageOf(removeAds);
    // Offers are opened by the shared `MenuHandler`, so both variants lead to the same method.
    Button& offer = button(world, "SpecialOfferButton", root, "special offer card", offerAt,
                           offerSize, call(menu, &MenuHandler::onClickSpecialOffers));
    images.SpecialOfferButton = imageOf(offer);
    // The shine over the upper part of the card, the label under it, inside the card's rim.
    images.SpecialOfferButtonShine =
        image(world, "Shine", offer.transform(), "Shine3", {0.0f, offerSize.y * 0.12f},
              {offerSize.y * 0.95f, offerSize.y * 0.95f});
    // The card's animated child, which the start stops when the offers are bought out.
    images.SpecialOfferButtonShine->gameObject().addComponent<Animator>().addState(
        "shine", AnimationClip::pulse(0.08f, 1.6f));
    // Sizes follow the card: at a height of 172 the label is centred at about -34 and spans -69 to
    // 0, within the lower edge at -86. The font shrinks with the smaller card.
    label(world, "Label", offer.transform(), "OFFERS", {0.0f, -offerSize.y * 0.2f},
          {offerSize.x * 0.8f, offerSize.y * 0.4f}, withNativeAd ? 34 : 50, kPaper);
    // Appended, not assigned, because each variant adds its own button and the handler has to
    // reach both.
    menu.specialOffersButton.emplace_back(offer);

    // The component and the image slots get the same panel. In the plain variant `nativeAdPanel`
    // stays unset, so code using it has to allow for that.
    if (withNativeAd) {
        NativeAdDisplay& ad = buildNativeAdPanel(world, root, {0.0f, kNativeAdAboveBannerY});
        main.nativeAdPanel = ad;
        menu_parts::setAdPanelImages(images, ad);
    }
    screen.setActive(false);
    return main;
}

}  // namespace

void buildMainMenus(World& world, Transform& canvas, MenuHandler& menu) {
    for (const Variant variant : kVariants) {
        // The new menu writes straight into the handler's slots for this variant, so those must
        // already exist and must not be replaced as a whole afterwards.
        MainMenu& main =
            buildMainMenu(world, canvas, menu, variant, menu.imageSlots.MainMenu[variant]);
        (variant == Variant::Plain ? menu.mainMenu : menu.mainMenuWithNativeAd) = main;
    }
}

}  // namespace leap
