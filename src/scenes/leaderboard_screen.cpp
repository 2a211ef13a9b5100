/*
 * Builds the leaderboard screen: a card with timer, column headings and a scrolling list, the
 * status panels over that list, and the reward screen over everything. The menu handler receives
 * the list's content object, the row prefab and the sprites by place, while the LeaderboardHandler
 * on the screen receives the timer, the reward parts and the reward tables. That handler is added
 * first because the close button, the panels and the collect button all bind to it. Later siblings
 * cover earlier ones, so the build order is also the drawing order.
 */
#include "scenes/leaderboard_screen.hpp"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "menus/menu_handler.hpp"
#include "online/leaderboard_handler.hpp"
#include "online/score_element.hpp"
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
#include "scenes/claim_effect.hpp"
#include "scenes/content.hpp"
#include "scenes/leaderboard_panels.hpp"
#include "scenes/menu_parts.hpp"
#include "scenes/ui_parts.hpp"

namespace leap {
namespace {

using namespace ui_parts;

// The vertical layout of the card is measured from its centre, so the top edge kPanelTop is 780
// and the bottom edge is -780.
constexpr Vec2 kPanelSize{1000.0f, 1560.0f};
constexpr float kPanelTop = kPanelSize.y / 2.0f;
// With its height of 1150 the list runs from 410 down to -740. Its top meets the lower edge of the
// column headings, and 40 remain below it on the card.
constexpr Vec2 kListAt{0.0f, -165.0f};
constexpr Vec2 kListSize{940.0f, 1150.0f};
// As wide as the list. At 130 high, eight full rows and part of a ninth fit in view.
constexpr Vec2 kRowSize{940.0f, 130.0f};
/// Columns of a row, from its centre.
constexpr float kRankX = -390.0f;
/// The names' left edge.
constexpr float kNameLeft = -310.0f;
// Names run from -310 to 120, and the score box starts at 130, so a wider name box would reach
// into the scores.
constexpr float kNameWidth = 430.0f;
constexpr float kScoreX = 230.0f;
constexpr float kRewardX = 390.0f;
constexpr Vec2 kBadgeSize{84.0f, 105.0f};
constexpr Vec2 kChestSize{110.0f, 100.0f};
// The number of reward slots in a row's bubble; the reward screen has its own count below. A
// reward with more parts than slots has nowhere to show the rest.
constexpr std::size_t kBubbleSlots = 4;
constexpr std::size_t kRewardSlots = 4;
constexpr Vec2 kClaimEffectSize{420.0f, 420.0f};
// Divides the effect's size before it is passed on: 420 / 70 gives a prefab 6 by 6.
constexpr float kClaimEffectScale = 70.0f;

/// What a reward slot shows until a reward fills it.
constexpr std::string_view kSlotArt = "Vector Smart Object3";
// Index 0 belongs to first place, index 2 to third. Badges, chests and the sprite lists given to
// the menu all follow this order, so the entries must not be rearranged in only one of them.
constexpr std::array<std::string_view, 3> kBadgeArt = {"gd LB", "sv LB", "bz LB"};
constexpr std::array<std::string_view, 3> kChestArt = {"gold chest LB", "diamond chest LB",
                                                       "brown chest LB"};

/// The bubble a row's chest opens: what that place pays, over the row's own name and score.
void chestInfo(World& world, Transform& row, ScoreElement& element) {
    // At x 20 and 600 wide, the bubble spans -280 to 320 of the row and so stops short of the
    // chest, whose left edge is at 335.
    Image& bubble =
        menu_parts::panel(world, "ChestInfo", row, "dialogueBox1", {20.0f, 0.0f}, {600.0f, 124.0f});
    for (std::size_t slot = 0; slot < kBubbleSlots; ++slot) {
        // Gives -170, -50, 70 and 190. The amounts are 118 wide on a step of 120, so neighbours
        // just avoid touching.
        const float x = -170.0f + 120.0f * static_cast<float>(slot);
        Image& icon = image(world, "Slot" + std::to_string(slot + 1), bubble.transform(), kSlotArt,
                            {x, 12.0f}, {64.0f, 64.0f});
        // Assets and Amount grow in step, so one index addresses the icon and the number of the
        // same slot. The number is a child of its icon and disappears with it.
        element.Assets.emplace_back(icon);
        element.Amount.emplace_back(
            label(world, "Amount", icon.transform(), "", {0.0f, -46.0f}, {118.0f, 40.0f}, 30));
    }
    bubble.gameObject().setActive(false);
    element.ChestInfo = bubble.gameObject();
}

/// One row of the list: rank or badge, name, score, and chest or dash.
Prefab scoreElementPrefab() {
    // The builder captures nothing and takes the world as an argument, so the prefab can be kept
    // and used long after this function has returned.
    return Prefab("ScoreElement", [](World& world) -> GameObject& {
        GameObject& row = world.createObject("ScoreElement");
        auto& shape = row.addComponent<RectTransform>();
        // Anchor and pivot at the top make a row hang down from the top edge of its parent, which
        // suits a list stacked from above.
        shape.setAnchors(kTop, kTop);
        shape.setPivot(kTop);
        shape.setSizeDelta(kRowSize);
        auto& element = row.addComponent<ScoreElement>();
        Transform& inside = row.transform();
        // First child of the row, so rank, name, score and chest are drawn over it.
        element.BG = menu_parts::panel(world, "BG", inside, "overlayLB", {0.0f, 0.0f}, kRowSize);
        element.RankText =
            label(world, "RankText", inside, "", {kRankX, 0.0f}, {130.0f, 90.0f}, 50);
        for (std::size_t place = 0; place < kBadgeArt.size(); ++place) {
            Image& badge = image(world, "Badge" + std::to_string(place + 1), inside,
                                 kBadgeArt[place], {kRankX, 0.0f}, kBadgeSize);
            // All three badges occupy the place of the rank text and start hidden, so a new row
            // shows its rank as text until one is switched on.
            badge.gameObject().setActive(false);
            element.badges.emplace_back(badge);
        }
        element.usernameText =
            label(world, "Username", inside, "", {kNameLeft + kNameWidth / 2.0f, 0.0f},
                  {kNameWidth, 90.0f}, 42, kInk, TextAnchor::MiddleLeft);
        element.ScoreText = label(world, "Score", inside, "", {kScoreX, 0.0f}, {200.0f, 90.0f}, 46);
        // The first-place art is only a starting picture; the button's image is handed over as the
        // row's reward so that it can be changed per place.
        Button& chest = button(world, "Chest", inside, kChestArt[0], {kRewardX, 0.0f}, kChestSize,
                               call(element, &ScoreElement::onClickChest));
        chest.gameObject().setActive(false);
        element.reward = chest.gameObject().getComponent<Image>();
        Text& dash = label(world, "Dash", inside, "-", {kRewardX, 0.0f}, {110.0f, 90.0f}, 60);
        // Chest and dash share one spot and both start hidden. A new row shows neither until one
        // of them is activated.
        dash.gameObject().setActive(false);
        element.rewardDash = dash.gameObject();
        // Comes last so the bubble lies on top of the name and score it covers.
        chestInfo(world, inside, element);
        return row;
    });
}

/// The list: a scroll view whose content stacks the rows.
void list(World& world, Transform& panel, MenuHandler& menu) {
    GameObject& view = rect(world, "List", panel, kListAt, kListSize);
    // Clear, but it catches the finger anywhere over the list, so a drag scrolls it: the rows
    // are pictures and words that let pointers through.
    view.addComponent<Image>().setColor({0.0f, 0.0f, 0.0f, 0.0f});
    // Clips the rows to the view; without it, rows scrolled past the edge would show over the
    // headings and the card's border.
    view.addComponent<RectMask2D>();
    auto& scroll = view.addComponent<ScrollRect>();
    // Rows are exactly as wide as the view, so there is nothing to reach sideways.
    scroll.setHorizontal(false);
    // Created with no height and fixed to the top of the view. The layout group stacks the rows
    // and the fitter sizes the content round them, so it extends downwards as rows are added.
    GameObject& content =
        rect(world, "Content", view.transform(), {0.0f, 0.0f}, {kRowSize.x, 0.0f}, kTop);
    auto& stack = content.addComponent<VerticalLayoutGroup>();
    stack.setChildAlignment(TextAnchor::UpperCenter);
    content.addComponent<ContentSizeFitter>();
    scroll.setContent(content.getComponent<RectTransform>());
    // The menu gets both halves of the list: the parent for the rows and the prefab to make them
    // from. No row is created here.
    menu.leaderboardContent = content;
    menu.scoreElement = scoreElementPrefab();
}

// Uses the same column positions and width as the rows, and is centred on the card like the list,
// so each heading stands over its column.
void columnHeadings(World& world, Transform& panel) {
    GameObject& heads =
        rect(world, "Columns", panel, {0.0f, kPanelTop - 340.0f}, {kRowSize.x, 60.0f});
    Transform& row = heads.transform();
    label(world, "Rank", row, "RANK", {kRankX, 0.0f}, {150.0f, 60.0f}, 32);
    label(world, "Player", row, "PLAYER", {kNameLeft + kNameWidth / 2.0f, 0.0f},
          {kNameWidth, 60.0f}, 32, kInk, TextAnchor::MiddleLeft);
    label(world, "Score", row, "SCORE", {kScoreX, 0.0f}, {200.0f, 60.0f}, 32);
    label(world, "Reward", row, "REWARD", {kRewardX, 0.0f}, {170.0f, 60.0f}, 32);
}

/// The reward screen of a top-three finish in a closed event, over the whole screen.
void rewardScreen(World& world, Transform& root, MenuHandler& menu, LeaderboardHandler& board) {
    // A child of the whole screen and not of the card, so it can cover the card and its close
    // button.
    GameObject& screen = menu_parts::popupScreen(world, root, "RewardScreen");
    Image& card = menu_parts::panel(world, "Panel", screen.transform(), "popup bg", {0.0f, 0.0f},
                                    {900.0f, 1100.0f});
    menu.imageSlots.LeaderboardScreen.RewardScreenBG = card;
    Transform& inside = card.transform();
    label(world, "Heading", inside, "EVENT REWARD", {0.0f, 460.0f}, {700.0f, 100.0f}, 60, kPaper);
    // The three badges lie on one another and start hidden. Each is registered twice, as an object
    // to switch on for the handler and as a picture for the image slots, both in place order.
    for (std::size_t place = 0; place < kBadgeArt.size(); ++place) {
        Image& badge = image(world, "Badge" + std::to_string(place + 1), inside, kBadgeArt[place],
                             {0.0f, 280.0f}, {160.0f, 200.0f});
        badge.gameObject().setActive(false);
        board.Badges.emplace_back(badge.gameObject());
        menu.imageSlots.LeaderboardScreen.RewardScreenBadges.emplace_back(badge);
    }
    label(world, "Text", inside, "You finished the event in the top three!", {0.0f, 140.0f},
          {800.0f, 80.0f}, 42);
    board.chest = image(world, "Chest", inside, kChestArt[0], {0.0f, -20.0f}, {260.0f, 236.0f});
    for (std::size_t slot = 0; slot < kRewardSlots; ++slot) {
        // Gives -300, -100, 100 and 300, four slots evenly spread about the centre of the card.
        const float x = -300.0f + 200.0f * static_cast<float>(slot);
        Image& icon = image(world, "Slot" + std::to_string(slot + 1), inside, kSlotArt,
                            {x, -215.0f}, {110.0f, 110.0f});
        // As in the rows, the icon and amount of a slot share one index across the two lists.
        board.Assets.emplace_back(icon);
        board.Amount.emplace_back(
            label(world, "Amount", icon.transform(), "", {0.0f, -85.0f}, {190.0f, 60.0f}, 44));
    }
    // The word on the button is part of its art, so there is no separate label.
    Button& collect =
        button(world, "CollectButton", inside, "COLLECT", {0.0f, -420.0f}, {400.0f, 130.0f},
               call(board, &LeaderboardHandler::onClickCollectReward));
    board.collectButton = collect;
    menu.imageSlots.LeaderboardScreen.RewardScreenCollectButton =
        collect.gameObject().getComponent<Image>();
    board.claimVFX = claimEffectPrefab(kClaimEffectSize * (1.0f / kClaimEffectScale));
    // Hidden on its own, so opening the leaderboard does not open the reward screen with it.
    screen.setActive(false);
    board.rewardGivenScreen = screen;
}

// Copies the reward of each place from the content and turns the art names into sprites. The
// sprites keep the content's order, so an index into assetImages matches the same entry there.
void rewards(World& world, LeaderboardHandler& board, const LeaderboardContent& content) {
    board.RewardForPosition1 = content.rewardForPosition1;
    board.RewardForPosition2 = content.rewardForPosition2;
    board.RewardForPosition3 = content.rewardForPosition3;
    const ArtLibrary& art = world.system<ArtLibrary>();
    for (const EventRewardIcon& icon : content.assetImages) {
        board.assetImages.push_back(art.sprite(icon.art));
    }
}

// Loads the sprites by place for the menu. They are appended, so a second call on the same menu
// would double the lists and upset the places.
void menuSprites(World& world, MenuHandler& menu) {
    const ArtLibrary& art = world.system<ArtLibrary>();
    for (const std::string_view name : kBadgeArt) {
        menu.bagdes.push_back(art.sprite(name));
    }
    for (const std::string_view name : kChestArt) {
        menu.rewardChests.push_back(art.sprite(name));
    }
    menu.overlayBGForLeaderboardEntry = art.sprite("overlayLB");
    menu.rewardInfoDialogueBox = art.sprite("dialogueBox1");
}

}  // namespace

void buildLeaderboardScreen(World& world, Transform& canvas, MenuHandler& menu,
                            const GameContent& content) {
    GameObject& screen = menu_parts::menuScreen(world, canvas, "LeaderboardScreen", "bg");
    MenuImageSlots& slots = menu.imageSlots;
    // The lookup result is used unchecked, so menuScreen has to create a child with exactly this
    // name.
    slots.LeaderboardScreen.BG =
        screen.transform().find("Background")->gameObject().getComponent<Image>();
    auto& board = screen.addComponent<LeaderboardHandler>();
    Image& card = menu_parts::panel(world, "Panel", screen.transform(), "leaderboard bg",
                                    {0.0f, 20.0f}, kPanelSize);
    slots.LeaderboardScreen.Panel = card;
    Transform& panel = card.transform();
    label(world, "Heading", panel, "LEADERBOARD", {0.0f, kPanelTop - 90.0f}, {700.0f, 100.0f}, 64,
          kPaper);
    // Centred at 430, 750, the button stays within the card's right edge at 500 but rises 25 above
    // its top.
    Button& close = button(world, "CloseButton", panel, "cross",
                           {kPanelSize.x / 2.0f - 70.0f, kPanelTop - 30.0f}, {110.0f, 110.0f},
                           call(board, &LeaderboardHandler::onClickLeaderboardCloseButton));
    slots.LeaderboardScreen.CloseButton = close.gameObject().getComponent<Image>();
    Image& timer = menu_parts::panel(world, "TimerBG", panel, "black bg LB",
                                     {0.0f, kPanelTop - 230.0f}, {900.0f, 110.0f});
    slots.LeaderboardScreen.TimerBG = timer;
    // The handler keeps this label to replace the text, which stands until then.
    board.timerText = label(world, "TimerText", timer.transform(), "New event coming soon",
                            {0.0f, 0.0f}, {860.0f, 90.0f}, 46, kPaper);
    columnHeadings(world, panel);
    list(world, panel, menu);
    // Built after the list with the same position and size, so the panels cover it exactly and
    // hide rows and dragging area alike.
    buildLeaderboardPanels(world, panel, kListAt, kListSize, menu, board);
    rewardScreen(world, screen.transform(), menu, board);
    rewards(world, board, content.leaderboard);
    menuSprites(world, menu);
    // The reference is stored before the screen is hidden, so the menu can show it later. Parts
    // hidden one by one above stay hidden when it does.
    menu.LeaderboardScreen = screen;
    screen.setActive(false);
}

}  // namespace leap
