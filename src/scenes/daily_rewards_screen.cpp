/*
 * Builds the daily rewards screen: two alternative popup cards, one native-ad holder and a single
 * inside panel with the day cards and buttons that serves both layouts. The handler is created
 * first, since the buttons call it and the builders fill its lists and references as they go. What
 * the layout switch needs goes to the menu handler, what the reward logic needs goes to the
 * rewards handler, and replaceable pictures go to the menu's image slots. The screen is hidden
 * only after everything is wired.
 */
#include "scenes/daily_rewards_screen.hpp"

#include <array>
#include <string>

#include "menus/menu_handler.hpp"
#include "monetisation/native_ad_display.hpp"
#include "platform/anim/animator.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "progression/daily_rewards_handler.hpp"
#include "scenes/art_library.hpp"
#include "scenes/claim_effect.hpp"
#include "scenes/content.hpp"
#include "scenes/menu_parts.hpp"
#include "scenes/native_ad_panel.hpp"
#include "scenes/ui_parts.hpp"

namespace leap {

namespace {

using namespace ui_parts;

/// Where the inside panel sits in each layout; the menus move it there.
constexpr float kInsideWithoutAdY = -63.0f;
constexpr float kInsideWithAdY = 124.0f;
constexpr Vec2 kCardSize{250.0f, 250.0f};
constexpr float kCardStep = 290.0f;
constexpr float kFirstRowY = 270.0f;
constexpr float kSecondRowY = 0.0f;
constexpr Vec2 kLastCardAt{0.0f, -250.0f};
constexpr Vec2 kLastCardSize{830.0f, 200.0f};
constexpr Vec2 kCollectAt{0.0f, -440.0f};
constexpr Vec2 kCollectSize{400.0f, 130.0f};
/// The gift box that bounces beside the collect button while a reward is open.
constexpr float kBoxOffsetX = -330.0f;
/// A collect's burst, scaled 70 times by the handler.
constexpr float kClaimEffectScale = 70.0f;
constexpr Vec2 kClaimEffectSize{500.0f, 500.0f};

// What differs between the ordinary day cards: the icon's sprite name and the amount printed below
// it. The amount is display text only and is not passed to the handler, so editing it changes the
// label alone.
struct CardLook {
    const char* art;
    const char* amount;
};
/// Days 1 to 6; the seventh card has two faces of its own.
constexpr std::array<CardLook, 6> kCards{{{"coins1", "200"},
                                          {"dimonds 1", "5"},
                                          {"coins 2x", "400"},
                                          {"coins 3", "600"},
                                          {"dimonds 3 DR", "8"},
                                          {"coins 3", "800"}}};

Image& card(World& world, Transform& cards, int day, Vec2 position, Vec2 size) {
    // Cards start with the same "disb" sprite the handler gets as its unselected look, so a card
    // shows as unselected until the handler changes it.
    Image& picture =
        menu_parts::panel(world, "Day" + std::to_string(day), cards, "disb", position, size);
    return picture;
}

// Fills the handler's card list strictly in day order, Day1 at index 0 to Day7 at index 6, so a
// card must not be added out of turn.
void dayCards(World& world, Transform& inside, DailyRewardsHandler& rewards,
              MenuImageSlots& slots) {
    GameObject& cards = rect(world, "Cards", inside, {0.0f, 0.0f}, {900.0f, 900.0f});
    for (std::size_t index = 0; index < kCards.size(); ++index) {
        // Three columns centred on zero: index 4 (day 5) gives column 1, so x = (1 - 1) * 290 = 0,
        // and falls in the second row at y 0. With cards 250 wide, the step leaves 40 between
        // neighbours.
        const float x = (static_cast<float>(index % 3) - 1.0f) * kCardStep;
        const float y = index < 3 ? kFirstRowY : kSecondRowY;
        const int day = static_cast<int>(index) + 1;
        Image& background = card(world, cards.transform(), day, {x, y}, kCardSize);
        Transform& face = background.transform();
        label(world, "Day", face, "DAY " + std::to_string(day), {0.0f, 88.0f}, {220.0f, 50.0f}, 34);
        Image& icon = image(world, "Icon", face, kCards[index].art, {0.0f, 5.0f}, {130.0f, 130.0f});
        label(world, "Amount", face, kCards[index].amount, {0.0f, -86.0f}, {220.0f, 56.0f}, 42);
        rewards.RewardCards.emplace_back(background);
        // Sorts the icons into image slots by picture rather than by day. Days 1, 2, 3 and 5 have
        // a slot each; days 4 and 6 share the chest art and fall to the default, which appends to
        // a list. Reordering the card table means changing these cases too.
        switch (index) {
            case 0:
                slots.DailyRewardsScreen.SmallCoins = icon;
                break;
            case 1:
                slots.DailyRewardsScreen.SmallGems = icon;
                break;
            case 2:
                slots.DailyRewardsScreen.CoinPile = icon;
                break;
            case 4:
                slots.DailyRewardsScreen.GemPile = icon;
                break;
            default:
                slots.DailyRewardsScreen.CoinChests.emplace_back(icon);
                break;
        }
    }
    Image& last = card(world, cards.transform(), 7, kLastCardAt, kLastCardSize);
    Transform& face = last.transform();
    label(world, "Day", face, "DAY 7", {-310.0f, 0.0f}, {180.0f, 60.0f}, 40);
    slots.DailyRewardsScreen.FreeCharacter =
        image(world, "PlayerImage", face, "char", {-130.0f, 0.0f}, {170.0f, 170.0f});
    label(world, "Text", face, "FREE PLAYER", {160.0f, 0.0f}, {380.0f, 70.0f}, 46);
    // The seventh card's second face. The coins lie on the character picture's spot and the 1000
    // on the FREE PLAYER text's spot, so one picture and its text must be hidden whenever the
    // other pair shows. The character face is the one left visible here.
    Image& coins = image(world, "CoinsImage", face, "coins 3", {-130.0f, 0.0f}, {150.0f, 150.0f});
    slots.DailyRewardsScreen.CoinChests.emplace_back(coins);
    coins.gameObject().setActive(false);
    label(world, "AmountText", face, "1000", {160.0f, 0.0f}, {380.0f, 70.0f}, 52)
        .gameObject()
        .setActive(false);
    rewards.RewardCards.emplace_back(last);
}

// The pieces of one popup's ready look, returned together because the handler needs the shine and
// the animator while the image slots need the shine and the box picture.
struct ReadyLook {
    Ref<Image> effect;
    Ref<Animator> box;
    Ref<Image> boxImage;
};

/// The shine behind the collect button and the gift box beside it, in a popup whose centre
/// lies `insideY` below the inside panel's.
ReadyLook readyLook(World& world, Transform& popup, float insideY) {
    const Vec2 collect{kCollectAt.x, kCollectAt.y + insideY};
    ReadyLook look;
    // At 620 by 300 the shine is larger than the 400 by 130 collect button, so it shows around the
    // button instead of being hidden by it.
    look.effect = image(world, "ReadyEffect", popup, "Shine3", collect, {620.0f, 300.0f});
    Image& box = image(world, "ReadyBox", popup, "YellowGift", {collect.x + kBoxOffsetX, collect.y},
                       {150.0f, 150.0f});
    auto& bounce = box.gameObject().addComponent<Animator>();
    bounce.addState("Ready", AnimationClip::bounce(18.0f, 0.8f));
    look.box = bounce;
    look.boxImage = box;
    return look;
}

void rewardGivenPanel(World& world, Transform& root, DailyRewardsHandler& rewards,
                      MenuImageSlots& slots) {
    GameObject& panel = fill(world, "RewardGivenPanel", root);
    blocker(world, "Shade", panel.transform(), {0.04f, 0.03f, 0.12f, 0.55f});
    Image& card = menu_parts::panel(world, "Panel", panel.transform(), "daily reward bar",
                                    {0.0f, 0.0f}, {860.0f, 420.0f});
    slots.DailyRewardsScreen.RewardGivenCard = card;
    rewards.rewardGivenText =
        label(world, "Text", card.transform(), "", {0.0f, 70.0f}, {780.0f, 120.0f}, 56);
    // The callback keeps a Ref and tests it at the tap, so it does nothing if the panel is gone.
    // It only hides the panel; no reward is collected here.
    const Ref<GameObject> self = panel;
    Button& ok = menu_parts::textButton(
        world, "OkButton", card.transform(), "buy button 1", "OK", {0.0f, -100.0f},
        {300.0f, 115.0f},
        [self] {
            if (self) {
                self->setActive(false);
            }
        },
        52);
    slots.DailyRewardsScreen.OkButton = ok.gameObject().getComponent<Image>();
    rewards.RewardGivenPanel = panel;
    panel.setActive(false);
}

}  // namespace

void buildDailyRewardsScreen(World& world, Transform& canvas, MenuHandler& menu,
                             const GameContent& content) {
    // The handler sits on the menu's object, not on the screen, so hiding the screen below does
    // not switch the handler off with it.
    auto& rewards = menu.gameObject().addComponent<DailyRewardsHandler>();
    rewards.msToWait = static_cast<double>(content.periods.dailyRewardsMs);
    const ArtLibrary& art = world.system<ArtLibrary>();
    rewards.selectedSprite = art.sprite("daily offer");
    rewards.UnSelectedSprite = art.sprite("disb");
    // The prefab is made small to cancel the handler's scaling: 500 / 70 is about 7.14 units,
    // which comes back to 500 once scaled by 70.
    rewards.claimVFX = claimEffectPrefab(kClaimEffectSize * (1.0f / kClaimEffectScale));
    MenuImageSlots& slots = menu.imageSlots;

    GameObject& screen = menu_parts::popupScreen(world, canvas, "DailyRewardsScreen");
    Transform& root = screen.transform();
    Image& without = menu_parts::panel(world, "PopupWithoutNativeAd", root, "DAILY REWARDS popup",
                                       {0.0f, kInsideWithoutAdY}, {1000.0f, 1100.0f});
    // As far above its day cards as the card without the ad, so the close button sits at its
    // corner too; it ends above the banner strip.
    Image& with = menu_parts::panel(world, "PopupWithNativeAd", root, "DAILY REWARDS popup",
                                    {0.0f, kInsideWithoutAdY}, {1000.0f, 1474.0f});
    // Both popups are centred at y -63. The taller one's top is at 737 - 63 = 674, which is 550
    // above the inside panel at 124; the plain one's top is also 550 above its panel, being half
    // of 1100. Changing a height or an inside position breaks that match.
    slots.DailyRewardsScreen.Popups = {without, with};
    menu.DailyRewardsPopupWithoutNativeAd = without.gameObject();
    menu.DailyRewardsPopupWithNativeAd = with.gameObject();
    const ReadyLook plain = readyLook(world, without.transform(), 0.0f);
    const ReadyLook withAd = readyLook(world, with.transform(), kInsideWithAdY);
    rewards.RewardReadyEffect = plain.effect;
    rewards.RewardReadyBoxAnimation = plain.box;
    rewards.RewardReadyEffectWithNativeAdPanel = withAd.effect;
    rewards.RewardReadyBoxAnimationWithNativeAdPanel = withAd.box;
    slots.DailyRewardsPopup.plain.ReadyEffect = plain.effect;
    slots.DailyRewardsPopup.plain.ReadyBox = plain.boxImage;
    slots.DailyRewardsPopup.withNativeAd.ReadyEffect = withAd.effect;
    slots.DailyRewardsPopup.withNativeAd.ReadyBox = withAd.boxImage;

    GameObject& adHolder = rect(world, "NativeAd", root, {0.0f, -600.0f}, {820.0f, 330.0f});
    menu_parts::setAdPanelImages(slots.DailyRewardsPopup.withNativeAd,
                                 buildNativeAdPanel(world, adHolder.transform(), {0.0f, 0.0f}));
    menu.DailyRewardsScreenNativeAd = adHolder;

    // Created after both popups so that the cards and buttons lie over whichever popup is on show.
    // It begins in the position for the layout without an ad.
    GameObject& inside =
        rect(world, "InsidePanel", root, {0.0f, kInsideWithoutAdY}, {900.0f, 1000.0f});
    menu.DailyRewardsInsidePanelForPositioning = inside;
    dayCards(world, inside.transform(), rewards, slots);
    // The button sits at the inside panel's own coordinates, so it moves with the cards when the
    // menus shift the panel.
    Button& collect =
        button(world, "CollectButton", inside.transform(), "COLLECT", kCollectAt, kCollectSize,
               call(rewards, &DailyRewardsHandler::ClickToCollectReward));
    rewards.CollectButton = collect;
    slots.DailyRewardsScreen.CollectButton = collect.gameObject().getComponent<Image>();
    Button& close =
        button(world, "CloseButton", inside.transform(), "cross", {430.0f, 450.0f},
               {110.0f, 110.0f}, call(rewards, &DailyRewardsHandler::onClickBackDailyRewardScreen));
    slots.DailyRewardsScreen.CloseButton = close.gameObject().getComponent<Image>();

    // Built last under the root, so its shade and message cover the cards, the collect button and
    // the close button.
    rewardGivenPanel(world, root, rewards, slots);
    menu.DailyRewardsScreen = screen;
    screen.setActive(false);
}

}  // namespace leap
