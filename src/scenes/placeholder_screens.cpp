#include "scenes/placeholder_screens.hpp"

#include <cstddef>
#include <string>

#include "menus/character_pose_names.hpp"
#include "menus/main_menu.hpp"
#include "menus/menu_handler.hpp"
#include "menus/shop_menu.hpp"
#include "monetisation/native_ad_display.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "progression/progress_reward_handler.hpp"
#include "scenes/art_library.hpp"
#include "scenes/content.hpp"
#include "scenes/menu_parts.hpp"
#include "scenes/native_ad_panel.hpp"
#include "scenes/ui_parts.hpp"

namespace leap {

namespace {

using namespace ui_parts;

constexpr const char* kComingSoon = "COMING SOON";

/// A full-screen menu with a titled card "Panel" and its close button.
GameObject& titledScreen(World& world, Transform& canvas, const char* name, const char* background,
                         const char* card, const char* title, Vec2 size = {940.0f, 1300.0f}) {
    GameObject& screen = menu_parts::menuScreen(world, canvas, name, background);
    Image& picture =
        menu_parts::panel(world, "Panel", screen.transform(), card, {0.0f, 40.0f}, size);
    const float top = size.y / 2.0f;
    label(world, "Heading", picture.transform(), title, {0.0f, top - 90.0f}, {700.0f, 100.0f}, 60,
          kPaper);
    label(world, "Text", picture.transform(), kComingSoon, {0.0f, 0.0f}, {700.0f, 120.0f}, 56);
    button(world, "CloseButton", picture.transform(), "cross", {size.x / 2.0f - 60.0f, top - 20.0f},
           {110.0f, 110.0f}, menu_parts::backToMainMenu());
    return screen;
}

Ref<ShopMenu> buildShop(World& world, Transform& canvas, bool withNativeAd) {
    GameObject& screen =
        titledScreen(world, canvas, withNativeAd ? "ShopScreenWithNativeAd" : "ShopScreen", "bg",
                     withNativeAd ? "shop popup native" : "shop", "SHOP",
                     {1000.0f, withNativeAd ? 1700.0f : 1500.0f});
    auto& shop = screen.addComponent<ShopMenu>();
    if (withNativeAd) {
        shop.nativeAdPanel =
            buildNativeAdPanel(world, *screen.transform().find("Panel"), {0.0f, -600.0f});
    }
    screen.setActive(false);
    return shop;
}

void buildPowerups(World& world, Transform& canvas, MenuHandler& menu) {
    GameObject& screen = menu_parts::menuScreen(world, canvas, "PowerupsScreen", "bg");
    auto& shop = screen.addComponent<ShopMenu>();
    shop.isPowerupScreen = true;
    Transform& root = screen.transform();
    menu.powerupsPopupIfNotNativeAd =
        menu_parts::panel(world, "PowerupsPopupIfNotNativeAd", root, "Powerups small popup",
                          {0.0f, 0.0f}, {940.0f, 1000.0f})
            .gameObject();
    menu.powerupsPopupIfNativeAd =
        menu_parts::panel(world, "PowerupsPopupIfNativeAd", root, "powerup large popup",
                          {0.0f, 0.0f}, {960.0f, 1500.0f})
            .gameObject();
    GameObject& panel = rect(world, "PowerupsPanel", root, {0.0f, 0.0f}, {900.0f, 900.0f});
    menu.powerupsPanel = panel;
    Transform& inside = panel.transform();
    label(world, "Heading", inside, "POWERUPS", {0.0f, 400.0f}, {700.0f, 100.0f}, 60, kPaper);
    button(world, "CloseButton", inside, "cross", {410.0f, 440.0f}, {110.0f, 110.0f},
           menu_parts::backToMainMenu());

    const auto section = [&](const char* name, std::size_t slot) {
        GameObject& part = rect(world, name, inside, {0.0f, -60.0f}, {900.0f, 700.0f});
        label(world, "Text", part.transform(), kComingSoon, {0.0f, 120.0f}, {700.0f, 120.0f}, 56);
        NativeAdDisplay& ad = buildNativeAdPanel(world, part.transform(), {0.0f, -500.0f});
        shop.nativeAdPanelsForPowerUpScreen.resize(2);
        shop.nativeAdPanelsForPowerUpScreen[slot] = ad;
        return Ref<GameObject>(part);
    };
    menu.PowerupsScreenPowerupsBuyPanel = section("BuyPanel", 0);
    menu.PowerupsScreenPowerupsUpgradePanel = section("UpgradePanel", 1);
    menu.PowerupsScreenPowerupsUpgradePanel->setActive(false);
    menu.PowerupsUpgradeSectionScrollView = rect(
        world, "UpgradeSectionScrollView", menu.PowerupsScreenPowerupsUpgradePanel->transform(),
        {0.0f, -82.0f}, {860.0f, 714.0f});
    const Ref<GameObject> buyPanel = menu.PowerupsScreenPowerupsBuyPanel;
    const Ref<GameObject> upgradePanel = menu.PowerupsScreenPowerupsUpgradePanel;
    const Ref<MenuHandler> owner = menu;
    const auto tab = [buyPanel, upgradePanel, owner](bool buy) {
        return [buyPanel, upgradePanel, owner, buy] {
            if (buyPanel && upgradePanel) {
                buyPanel->setActive(buy);
                upgradePanel->setActive(!buy);
            }
            if (owner) {
                buy ? owner->onClickPowerups() : owner->onClickPowerupUpgrades();
            }
        };
    };
    menu_parts::textButton(world, "BuyTab", inside, "buy btn_new", "BUY", {-200.0f, 280.0f},
                           {340.0f, 110.0f}, tab(true), 44);
    menu_parts::textButton(world, "UpgradeTab", inside, "buy btn_new", "UPGRADE", {200.0f, 280.0f},
                           {340.0f, 110.0f}, tab(false), 44);
    menu.powerupsScreen = screen;
    screen.setActive(false);
}

void buildDailyRewards(World& world, Transform& canvas, MenuHandler& menu) {
    GameObject& screen = menu_parts::popupScreen(world, canvas, "DailyRewardsScreen");
    Transform& root = screen.transform();
    menu.DailyRewardsPopupWithoutNativeAd =
        menu_parts::panel(world, "PopupWithoutNativeAd", root, "DAILY REWARDS popup",
                          {0.0f, -63.0f}, {1000.0f, 1100.0f})
            .gameObject();
    menu.DailyRewardsPopupWithNativeAd =
        menu_parts::panel(world, "PopupWithNativeAd", root, "DAILY REWARDS popup", {0.0f, 0.0f},
                          {1000.0f, 1600.0f})
            .gameObject();
    GameObject& adHolder = rect(world, "NativeAd", root, {0.0f, -600.0f}, {820.0f, 330.0f});
    buildNativeAdPanel(world, adHolder.transform(), {0.0f, 0.0f});
    menu.DailyRewardsScreenNativeAd = adHolder;
    GameObject& inside = rect(world, "InsidePanel", root, {0.0f, -63.0f}, {900.0f, 900.0f});
    menu.DailyRewardsInsidePanelForPositioning = inside;
    label(world, "Text", inside.transform(), kComingSoon, {0.0f, 0.0f}, {700.0f, 120.0f}, 56);
    button(world, "CloseButton", inside.transform(), "cross", {430.0f, 450.0f}, {110.0f, 110.0f},
           menu_parts::backToMainMenu());
    menu.DailyRewardsScreen = screen;
    screen.setActive(false);
}

}  // namespace

void buildTutorialScreen(World& world, Transform& canvas, MenuHandler& menu) {
    GameObject& screen = menu_parts::popupScreen(world, canvas, "TutorialScreen");
    Image& card = menu_parts::panel(world, "Panel", screen.transform(), "bg_new", {0.0f, 0.0f},
                                    {960.0f, 1300.0f});
    MenuImageSlots& slots = menu.imageSlots;
    slots.TutorialScreenBG = card;
    Transform& panel = card.transform();
    label(world, "Heading", panel, "HOW TO PLAY", {0.0f, 560.0f}, {700.0f, 100.0f}, 60, kPaper);
    slots.TutorialScreenImage =
        image(world, "Image", panel, "tuto", {0.0f, 250.0f}, {700.0f, 260.0f});
    slots.TutorialScreenTapImage =
        image(world, "TapImage", panel, "tap_", {0.0f, -120.0f}, {300.0f, 300.0f});
    label(world, "Text", panel, "Tap when the bar is in the middle to jump the farthest.",
          {0.0f, -380.0f}, {820.0f, 160.0f}, 46);
    slots.TutorialScreenCloseButton =
        button(world, "CloseButton", panel, "CloseBtn_new", {420.0f, 600.0f}, {110.0f, 110.0f},
               [] {
                   if (MenuHandler::Instance && MenuHandler::Instance->mainMenu) {
                       MenuHandler::Instance->mainMenu->onClicktutorialCloseBtn();
                   }
               })
            .gameObject()
            .getComponent<Image>();
    menu.tutorialScreen = screen;
    screen.setActive(false);
}

namespace {

Ref<GameObject> hidden(GameObject& screen) {
    screen.setActive(false);
    return screen;
}

}  // namespace

void buildPlaceholderScreens(World& world, Transform& canvas, MenuHandler& menu) {
    menu.shopMenu = buildShop(world, canvas, false);
    menu.shopMenuWithNativeAd = buildShop(world, canvas, true);
    buildPowerups(world, canvas, menu);
    buildDailyRewards(world, canvas, menu);
    menu.DailyMissionsScreen = hidden(
        titledScreen(world, canvas, "DailyMissionsScreen", "bg", "Group 47", "DAILY MISSIONS"));
    menu.LeaderboardScreen =
        hidden(titledScreen(world, canvas, "LeaderboardScreen", "bg", "leaderboard bg",
                            "LEADERBOARD", {1000.0f, 1600.0f}));
}

GameObject& buildProgressRewardsScreen(World& world, Transform& canvas,
                                       const GameContent& content) {
    GameObject& screen = titledScreen(world, canvas, "ProgressRewardsScreen", "bg_level_progress",
                                      "Group 47", "LEVEL REWARDS");
    auto& rewards = screen.addComponent<ProgressRewardHandler>();
    rewards.allProgressRewards.resize(static_cast<std::size_t>(rewards.totalLevels));
    for (const progressRewards& milestone : content.milestoneRewards) {
        const int level = milestone.levelNumber;
        if (level >= 1 && level <= rewards.totalLevels) {
            rewards.allProgressRewards[static_cast<std::size_t>(level - 1)] = milestone;
        }
    }
    rewards.initializeProgressRewards();
    const ArtLibrary& art = world.system<ArtLibrary>();
    rewards.coinsSprite = art.sprite("icon_golds copy");
    rewards.gemSprite = art.sprite("dimonds 1");
    rewards.environmentSprite1 = art.sprite("card 2");
    rewards.environmentSprite2 = art.sprite("card 3");
    rewards.shieldSprite = art.sprite("_shieldIcon");
    rewards.invincibilitySprite = art.sprite("_InvincibilityIcon");
    rewards.trajactorySprite = art.sprite("_PrecisionIcon");
    for (std::size_t character = 1; character < kHappyPoseNames.size(); ++character) {
        rewards.characterSprites.push_back(art.sprite(kHappyPoseNames[character]));
    }
    return screen;
}

}  // namespace leap
