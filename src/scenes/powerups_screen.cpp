/*
 * Builds the powerups screen as a hidden tree of UI objects and connects it to the shop component
 * it adds and to the menu handler. The build puts prices and sprites in the shop first, then makes
 * the buy rows, the upgrade rows in their scroll view, the tabs and the popups, and the order
 * matters because later steps read what earlier ones stored. Row builders record their pictures in
 * one PowerupsImages as they go, and the last step moves those lists into the menu's image slots.
 * After that, control runs through click handlers, which hold checked references, so a click whose
 * target is gone does nothing there.
 */
#include "scenes/powerups_screen.hpp"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/checked_steps.hpp"
#include "menus/main_menu.hpp"
#include "menus/menu_handler.hpp"
#include "menus/shop_menu.hpp"
#include "monetisation/native_ad_display.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/content_size_fitter.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_mask_2d.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/vertical_layout_group.hpp"
#include "scenes/art_library.hpp"
#include "scenes/content.hpp"
#include "scenes/menu_parts.hpp"
#include "scenes/message_popup.hpp"
#include "scenes/native_ad_panel.hpp"
#include "scenes/ui_parts.hpp"

namespace leap {

namespace {

using namespace ui_parts;

// Shared by both sections. With the spacing below, one row starts 235 units under the one before
// it (220 + 15).
constexpr Vec2 kRowSize{860.0f, 220.0f};
constexpr float kRowSpacing = 15.0f;
/// The level slots each powerup shows.
constexpr int kLevelSlots = 5;
// Distance between slot centres. Slots are 72 wide, so 8 units stay free between them, and five
// slots span 4 * 80 + 72 = 392 of the 410-unit bar.
constexpr float kSlotStep = 80.0f;
/// Where the sections sit in the panel, and the rows of the buy section in it; the upgrade
/// rows sit in the scroll view the menu handler places for the layout.
constexpr Vec2 kSectionAt{0.0f, -60.0f};
// Centre of the row with index 0. Its top edge is at 165 + 110 = 275 in the section.
constexpr float kFirstBuyRowY = 165.0f;
/// The buy section's native ad, below its rows in the large layout.
constexpr float kBuyAdY = -590.0f;
/// The tab whose section is not shown.
constexpr Color kOtherTabTint{0.7f, 0.7f, 0.7f, 1.0f};

/// A click handler that calls `method` of `shop` for `kind` while the shop lives.
std::function<void()> callForKind(ShopMenu& shop, void (ShopMenu::*method)(PowerupKind),
                                  PowerupKind kind) {
    // The method arrives as a member pointer, so one helper serves both buying and upgrading. The
    // handler keeps a Ref and looks it up at each click, not a plain reference that could dangle.
    return [handle = Ref<ShopMenu>(shop), method, kind] {
        if (ShopMenu* live = handle.get()) {
            (live->*method)(kind);
        }
    };
}

// Gathers the pictures while the screen is being built. It is local to one build: assignSlots
// empties its lists, so nothing may read them afterwards.
struct PowerupsImages {
    Ref<Image> small, large, close;
    // The lists grow in build order. Panels and buttons follow kPowerupTable, while iconBGs holds
    // the frames of the buy rows first and then those of the upgrade rows.
    std::vector<Ref<Image>> tabs, buyPanels, buyButtons, upgradePanels, upgradeButtons, iconBGs,
        bars, coinIcons, gemIcons, popupCards;
    // One list per kind, found with powerupIndex. Each kind gets two entries, from its buy row and
    // then from its upgrade row.
    std::array<std::vector<Ref<Image>>, kPowerupKindCount> icons;
    // Buy section first, upgrade section second, the same order as the shop's
    // nativeAdPanelsForPowerUpScreen.
    std::vector<NativeAdImages> ads;
};

/// The rounded frame with the powerup's icon at the left of a row.
void rowIcon(World& world, Transform& row, const PowerupKindInfo& powerup, float y,
             PowerupsImages& images) {
    // The row is 860 wide, so its left edge is at -430. The frame's own left edge is at -325 - 85
    // = -410, which leaves a margin of 20.
    Image& frame = menu_parts::panel(world, "IconFrame", row, "PowerupBGOnUpgradeScreen",
                                     {-325.0f, y}, {170.0f, 170.0f});
    images.iconBGs.emplace_back(frame);
    // The icon is a child of the frame, so a zero position centres it there and it moves along
    // with the frame.
    images.icons[powerupIndex(powerup.kind)].emplace_back(
        image(world, "Icon", frame.transform(), powerup.shopIcon, {0.0f, 0.0f}, {130.0f, 130.0f}));
}

/// A price on a button, with its currency icon as the label's first image below it.
Text& priceLabel(World& world, Transform& button, const std::string& price, const char* icon,
                 std::vector<Ref<Image>>& icons) {
    // The text sits 10 units right of the button's centre to make room for the icon on its left.
    Text& text = label(world, "Price", button, price, {10.0f, 4.0f}, {210.0f, 70.0f}, 36, kPaper);
    menu_parts::rimCaption(text);
    icons.emplace_back(
        image(world, "Icon", text.transform(), icon, {-85.0f, 0.0f}, {52.0f, 52.0f}));
    // Returned for callers whose price changes later. The buy row ignores it, since its price is
    // written once.
    return text;
}

// The shop's price for this kind must be set before this runs, because the price label is made
// from it here and is not refreshed by this code.
void buyRow(World& world, Transform& section, ShopMenu& shop, const PowerupKindInfo& powerup,
            PowerupsImages& images) {
    // Rows go downwards by index: index 0 is at 165, index 1 at 165 - 235 = -70 and index 2 at
    // -305.
    const float y =
        kFirstBuyRowY - static_cast<float>(powerupIndex(powerup.kind)) * (kRowSize.y + kRowSpacing);
    Image& row =
        menu_parts::panel(world, powerup.shopRow, section, "PowerupBuyPanel", {0.0f, y}, kRowSize);
    images.buyPanels.emplace_back(row);
    Transform& inside = row.transform();
    rowIcon(world, inside, powerup, 0.0f, images);
    label(world, "Name", inside, powerup.shopCaption, {-20.0f, 40.0f}, {400.0f, 70.0f}, 40, kInk,
          TextAnchor::MiddleLeft);
    label(world, "Owned", inside, "OWNED", {-95.0f, -35.0f}, {250.0f, 50.0f}, 32, kInk,
          TextAnchor::MiddleLeft);
    // A reference into the shop, so the label stored through it below is the shop's own handle on
    // the count.
    PowerupShopControls& controls = shop.powerup(powerup.kind);
    controls.countText = label(world, "Count", inside, "0", {50.0f, -35.0f}, {120.0f, 50.0f}, 36,
                               kInk, TextAnchor::MiddleLeft);
    Button& buy = button(world, "BuyButton", inside, "PowerUpBuyBtn", {300.0f, 0.0f},
                         {230.0f, 96.0f}, callForKind(shop, &ShopMenu::buy, powerup.kind));
    // Lets the picture stretch over the full 230 by 96 button instead of keeping its own
    // proportions.
    buy.gameObject().getComponent<Image>()->setPreserveAspect(false);
    images.buyButtons.emplace_back(buy.gameObject().getComponent<Image>());
    priceLabel(world, buy.transform(), std::to_string(controls.price), "Vector Smart Object3",
               images.coinIcons);
}

// Expects `content` to stack its children, and appends to the shop's slot list, so it must run
// once for each kind.
void upgradeRow(World& world, Transform& content, ShopMenu& shop, const PowerupKindInfo& powerup,
                PowerupsImages& images) {
    // The zero position is only a start value, as the layout group on the content places the rows.
    GameObject& row = rect(world, powerup.shopRow, content, {0.0f, 0.0f}, kRowSize, kTop);
    auto& background = row.addComponent<Image>();
    background.setSprite(world.system<ArtLibrary>().sprite("PowerUpUpgradePanel"));
    // The background is decoration and takes no pointer hits.
    background.setRaycastTarget(false);
    images.upgradePanels.emplace_back(background);
    Transform& inside = row.transform();
    rowIcon(world, inside, powerup, 0.0f, images);
    label(world, "Name", inside, powerup.shopCaption, {-20.0f, 62.0f}, {420.0f, 60.0f}, 38, kInk,
          TextAnchor::MiddleLeft);

    Image& bar = menu_parts::panel(world, "Levels", inside, "PowerupUpgradesBarBG",
                                   {-30.0f, -12.0f}, {410.0f, 64.0f});
    images.bars.emplace_back(bar);
    PowerupShopControls& controls = shop.powerup(powerup.kind);
    // Filled in level order, so the slot of level n is at index n - 1.
    std::vector<Ref<GameObject>>& slots = controls.upgradeSlots;
    for (int level = 1; level <= kLevelSlots; ++level) {
        // The 3 is the middle of the five levels, which centres the slots on the bar: level 1 is
        // at -160, level 3 at 0 and level 5 at 160. A change of kLevelSlots needs a new middle
        // here.
        const float x = static_cast<float>(level - 3) * kSlotStep;
        GameObject& slot =
            rect(world, "Slot" + std::to_string(level), bar.transform(), {x, 0.0f}, {72.0f, 42.0f});
        // Starts with the same sprite that the shop holds as upgradeNotDoneSprite.
        menu_parts::panel(world, "Bar", slot.transform(), "needToBeUpgraded", {0.0f, 0.0f},
                          {72.0f, 42.0f});
        // Centred 54 below the slot and 40 high, the label begins at -34, just under the bar's
        // lower edge at -32.
        label(world, "Label", slot.transform(), "LV " + std::to_string(level), {0.0f, -54.0f},
              {90.0f, 40.0f}, 26);
        slots.emplace_back(slot);
    }

    label(world, "Caption", inside, "UPGRADE", {300.0f, 62.0f}, {230.0f, 50.0f}, 30);
    Button& upgrade = button(world, "UpgradeButton", inside, "PowerUpBuyBtn", {300.0f, -18.0f},
                             {230.0f, 96.0f}, callForKind(shop, &ShopMenu::upgrade, powerup.kind));
    upgrade.gameObject().getComponent<Image>()->setPreserveAspect(false);
    images.upgradeButtons.emplace_back(upgrade.gameObject().getComponent<Image>());
    // The price starts empty. The shop keeps the label because this cost depends on the level,
    // unlike the fixed price of a buy row.
    controls.upgradePrice =
        priceLabel(world, upgrade.transform(), "", "Vector Smart Object", images.gemIcons);
}

/// The upgrade section's scroll view with its rows, and the section's native ad under them.
void upgradeSection(World& world, GameObject& section, ShopMenu& shop, MenuHandler& menu,
                    PowerupsImages& images) {
    // Three rows with their gaps take 3 * 220 + 2 * 15 = 690 units, so they fit in this height and
    // the ad below them is reached by scrolling.
    GameObject& view = rect(world, "UpgradeSectionScrollView", section.transform(), {0.0f, -82.0f},
                            {kRowSize.x, 714.0f});
    // Clips the content to the view; without it, rows scrolled out would be drawn over the rest of
    // the panel.
    view.addComponent<RectMask2D>();
    auto& scroll = view.addComponent<ScrollRect>();
    scroll.setHorizontal(false);
    menu.PowerupsUpgradeSectionScrollView = view;

    GameObject& content =
        rect(world, "Content", view.transform(), {0.0f, 0.0f}, {kRowSize.x, kRowSize.y}, kTop);
    auto& stack = content.addComponent<VerticalLayoutGroup>();
    stack.setSpacing(kRowSpacing);
    stack.setChildAlignment(TextAnchor::UpperCenter);
    content.addComponent<ContentSizeFitter>();
    // The scroll view moves this rectangle, so it has to be told which child is its content.
    scroll.setContent(content.getComponent<RectTransform>());
    for (const PowerupKindInfo& powerup : kPowerupTable) {
        upgradeRow(world, content.transform(), shop, powerup, images);
    }
    // Added after the rows because the layout group stacks children in order, which puts the ad
    // last.
    NativeAdDisplay& ad = buildNativeAdPanel(world, content.transform(), {0.0f, 0.0f});
    // Index 1 is the upgrade section and 0 the buy section. The vector must already have two
    // elements.
    shop.nativeAdPanelsForPowerUpScreen[1] = ad;
    menu_parts::setAdPanelImages(images.ads.emplace_back(), ad);
}

/// The buy and upgrade tabs: each shows its section, dims the other tab and lets the menu
/// handler bind a native ad to the section's panel.
void buildTabs(World& world, Transform& panel, MenuHandler& menu, PowerupsImages& images) {
    struct Tab {
        Ref<Image> look;
        Ref<GameObject> section;
    };
    // Shared by both click handlers and kept alive by them after this function returns. Sharing is
    // needed because the first handler is created before the second tab's picture exists, and a
    // copy would miss it. The two sections are read from the menu, so they must be set there
    // before this call.
    const auto tabs = std::make_shared<std::array<Tab, 2>>();
    (*tabs)[0].section = menu.PowerupsScreenPowerupsBuyPanel;
    (*tabs)[1].section = menu.PowerupsScreenPowerupsUpgradePanel;
    const Ref<MenuHandler> owner = menu;
    for (std::size_t chosen = 0; chosen < tabs->size(); ++chosen) {
        const bool buy = chosen == 0;
        Button& control = menu_parts::textButton(
            world, buy ? "BuyTab" : "UpgradeTab", panel, "buy btn_new", buy ? "BUY" : "UPGRADE",
            {buy ? -200.0f : 200.0f, 360.0f}, {340.0f, 110.0f},
            [tabs, owner, chosen] {
                // One pass sets both tabs, so exactly one section is marked active whichever tab
                // was shown before. Clicking the current tab again leaves the same state.
                for (std::size_t index = 0; index < tabs->size(); ++index) {
                    const Tab& tab = (*tabs)[index];
                    setActive(tab.section, index == chosen);
                    if (tab.look) {
                        tab.look->setColor(index == chosen ? Color::white() : kOtherTabTint);
                    }
                }
                // Runs after the sections are switched, so the menu handler finds the chosen one
                // already active.
                if (owner) {
                    chosen == 0 ? owner->onClickPowerups() : owner->onClickPowerupUpgrades();
                }
            },
            44);
        (*tabs)[chosen].look = control.gameObject().getComponent<Image>();
        images.tabs.push_back((*tabs)[chosen].look);
    }
    (*tabs)[1].look->setColor(kOtherTabTint);
}

/// The success and the not-enough popups, over the whole screen.
void popups(World& world, Transform& root, ShopMenu& shop, PowerupsImages& images) {
    const MessagePopup done = buildMessagePopup(world, root, "PurchaseCompletePopup", "DONE");
    shop.purchaseCompletePopup = done.root;
    shop.purchaseCompleteText = done.text;
    images.popupCards.push_back(done.card);

    // The trailing underscore is needed because `short` is a C++ keyword.
    const MessagePopup short_ = buildMessagePopup(world, root, "NotEnoughPopup", "NOT ENOUGH");
    shop.notEnoughCoinsPopup = short_.root;
    shop.notEnoughCoinsText = short_.text;
    images.popupCards.push_back(short_.card);
    // Used by both buttons below. The world is captured by reference and must outlive them, while
    // the popup is a Ref checked at the click.
    const auto toShop = [&world, popup = short_.root] {
        if (popup) {
            popup->setActive(false);
        }
        // The menu handler and its main menu are looked up at the click. If either is absent, the
        // popup still closes and nothing opens.
        if (MenuHandler::Instance(world) && MenuHandler::Instance(world)->mainMenu) {
            MenuHandler::Instance(world)->mainMenu->onClickShop();
        }
    };
    // The buttons hang from the popup's card, so they are hidden together with it.
    Transform& card = short_.card->transform();
    // This button and the next share one place and one handler and differ in name and caption. The
    // shop receives each separately.
    shop.notEnoughCoinsButton =
        menu_parts::textButton(world, "GetCoinsButton", card, "buy btn_new", "GET COINS",
                               {0.0f, -170.0f}, {400.0f, 110.0f}, toShop, 44)
            .gameObject();
    shop.notEnoughGemsButton =
        menu_parts::textButton(world, "GetGemsButton", card, "buy btn_new", "GET GEMS",
                               {0.0f, -170.0f}, {400.0f, 110.0f}, toShop, 44)
            .gameObject();
}

// Call it once, after the last picture is recorded: it moves the lists out of `images`.
void assignSlots(MenuImageSlots& slots, PowerupsImages& images) {
    slots.PowerupsScreen.SmallPopup = images.small;
    slots.PowerupsScreen.LargePopup = images.large;
    slots.PowerupsScreen.CloseButton = images.close;
    slots.PowerupsScreen.TabButtons = std::move(images.tabs);
    slots.PowerupsScreen.BuyPanels = std::move(images.buyPanels);
    slots.PowerupsScreen.BuyButtons = std::move(images.buyButtons);
    slots.PowerupsScreen.UpgradePanels = std::move(images.upgradePanels);
    slots.PowerupsScreen.UpgradeButtons = std::move(images.upgradeButtons);
    slots.PowerupsScreen.IconBGs = std::move(images.iconBGs);
    slots.PowerupsScreen.UpgradeBarBG = std::move(images.bars);
    // The slot's name differs from the kind's: the precision icons are those of
    // PowerupKind::Parabola.
    slots.PowerupsScreen.PrecisionIcons =
        std::move(images.icons[powerupIndex(PowerupKind::Parabola)]);
    slots.PowerupsScreen.ShieldIcons = std::move(images.icons[powerupIndex(PowerupKind::Shield)]);
    slots.PowerupsScreen.InvincibilityIcons =
        std::move(images.icons[powerupIndex(PowerupKind::Invincibility)]);
    slots.PowerupsScreen.CoinIcons = std::move(images.coinIcons);
    slots.PowerupsScreen.GemIcons = std::move(images.gemIcons);
    slots.PowerupsScreen.PopupCards = std::move(images.popupCards);
    // Splits each ad's pictures over three parallel lists, so the same index in each means the
    // same ad.
    for (const NativeAdImages& ad : images.ads) {
        slots.PowerupsScreen.ImageOfAd.push_back(ad.ImageOfAd);
        slots.PowerupsScreen.NativeAdBG.push_back(ad.NativeAdBG);
        slots.PowerupsScreen.NativeAdButton.push_back(ad.NativeAdButton);
    }
}

}  // namespace

void buildPowerupsScreen(World& world, Transform& canvas, MenuHandler& menu,
                         const GameContent& content) {
    GameObject& screen = menu_parts::menuScreen(world, canvas, "PowerupsScreen", "bg");
    auto& shop = screen.addComponent<ShopMenu>();
    shop.isPowerupScreen = true;
    const PowerupShopContent& prices = content.powerupShop;
    shop.upgradesPrices = prices.upgradesPrices;
    // Has to come before the buy rows, which turn these prices into text as they are built.
    for (const PowerupKindInfo& powerup : kPowerupTable) {
        shop.powerup(powerup.kind).price = prices.prices[powerupIndex(powerup.kind)];
    }
    const ArtLibrary& art = world.system<ArtLibrary>();
    shop.upgradeDoneSprite = art.sprite("alreadyUpgraded");
    shop.upgradeNotDoneSprite = art.sprite("needToBeUpgraded");
    // Makes room for both ads first, since they are later assigned by index and not appended.
    shop.nativeAdPanelsForPowerUpScreen.resize(2);

    PowerupsImages images;
    Transform& root = screen.transform();
    // Both cards are created ahead of the panel, so they come before it among the root's children
    // and are drawn behind its content.
    Image& small = menu_parts::panel(world, "PowerupsPopupIfNotNativeAd", root,
                                     "Powerups small popup", {0.0f, 0.0f}, {940.0f, 1160.0f});
    Image& large = menu_parts::panel(world, "PowerupsPopupIfNativeAd", root, "powerup large popup",
                                     {0.0f, 0.0f}, {960.0f, 1500.0f});
    images.small = small;
    images.large = large;
    menu.powerupsPopupIfNotNativeAd = small.gameObject();
    menu.powerupsPopupIfNativeAd = large.gameObject();

    GameObject& panel = rect(world, "PowerupsPanel", root, {0.0f, 0.0f}, {900.0f, 1160.0f});
    menu.powerupsPanel = panel;
    Transform& inside = panel.transform();
    label(world, "Heading", inside, "POWERUPS", {0.0f, 506.0f}, {600.0f, 100.0f}, 60, kPaper);
    images.close = button(world, "CloseButton", inside, "cross", {400.0f, 506.0f}, {110.0f, 110.0f},
                          call(shop, &ShopMenu::onClickBack))
                       .gameObject()
                       .getComponent<Image>();

    // Both sections take the same place and size in the panel, so they would overlap if shown
    // together.
    GameObject& buyPanel = rect(world, "BuyPanel", inside, kSectionAt, {900.0f, 700.0f});
    for (const PowerupKindInfo& powerup : kPowerupTable) {
        buyRow(world, buyPanel.transform(), shop, powerup, images);
    }
    // With three rows the last one ends at -305 - 110 = -415, so the ad's centre lies 175 below
    // it.
    NativeAdDisplay& buyAd = buildNativeAdPanel(world, buyPanel.transform(), {0.0f, kBuyAdY});
    shop.nativeAdPanelsForPowerUpScreen[0] = buyAd;
    menu_parts::setAdPanelImages(images.ads.emplace_back(), buyAd);

    GameObject& upgradePanel = rect(world, "UpgradePanel", inside, kSectionAt, {900.0f, 700.0f});
    upgradeSection(world, upgradePanel, shop, menu, images);
    // The screen opens on the buy section, which matches buildTabs dimming the upgrade tab at the
    // start.
    upgradePanel.setActive(false);
    // These two must be stored before buildTabs, which reads the sections back from the menu.
    menu.PowerupsScreenPowerupsBuyPanel = buyPanel;
    menu.PowerupsScreenPowerupsUpgradePanel = upgradePanel;

    buildTabs(world, inside, menu, images);
    // Built after the panel, so the popups are later children of the root and lie over it.
    popups(world, root, shop, images);
    assignSlots(menu.imageSlots, images);
    menu.powerupsScreen = screen;
    screen.setActive(false);
}

}  // namespace leap
