/*
 * Builds the screen on which a player claims level rewards: a scrolling track with one row per
 * level, run by one ProgressRewardHandler. The builder first gives the handler its pictures, then
 * has row() create a line's widgets, hand them to that line's UI_ProgressReward and register it
 * with the handler. The milestone table is laid out by level afterwards, and
 * initializeProgressRewards runs last, once pictures, rows and table are in place. Along the way,
 * images are entered in the caller's MenuImageSlots.
 */
#include "scenes/progress_rewards_screen.hpp"

#include <cstddef>
#include <string>

#include "menus/character_pose_names.hpp"
#include "menus/menu_image_slots.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/content_size_fitter.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_mask_2d.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/vertical_layout_group.hpp"
#include "progression/progress_reward_handler.hpp"
#include "progression/ui_progress_reward.hpp"
#include "scenes/art_library.hpp"
#include "scenes/claim_effect.hpp"
#include "scenes/content.hpp"
#include "scenes/menu_parts.hpp"
#include "scenes/ui_parts.hpp"

namespace leap {

namespace {

using namespace ui_parts;

/// The track ends above the banner ad's strip at the bottom of the screen.
constexpr Vec2 kTrackAt{0.0f, -20.0f};
constexpr Vec2 kTrackSize{1000.0f, 1560.0f};
constexpr Vec2 kRowSize{1000.0f, 200.0f};
/// The track runs down the left of the rows, through each level's node.
constexpr float kTrackX = -380.0f;
// The card covers x from -260 to 460, which leaves 40 units beside the level node's right edge at
// -300 and stays inside the 1000-unit row.
constexpr Vec2 kCardAt{100.0f, 0.0f};
constexpr Vec2 kCardSize{720.0f, 170.0f};
constexpr Vec2 kClaimEffectSize{360.0f, 360.0f};

// Appends one level's line. Rows must be added in ascending order from level 1, since the slot
// lists and UI_allProgressRewards grow only at the end here; with lists that start empty, a
// level's entries are found at index level - 1.
void row(World& world, Transform& content, ProgressRewardHandler& rewards, int level,
         const Prefab& effect, MenuImageSlots& slots) {
    GameObject& line =
        rect(world, "Level" + std::to_string(level), content, {0.0f, 0.0f}, kRowSize, kTop);
    auto& reward = line.addComponent<UI_ProgressReward>();
    Transform& inside = line.transform();
    // Laid along the row and turned upright, so its rounded ends keep their shape.
    Image& bar = menu_parts::panel(world, "Bar", inside, "bar_bg_blue", {kTrackX, 0.0f},
                                   {kRowSize.y, 44.0f});
    // The turn makes the 200-unit length vertical; as it equals the row height, bars of rows
    // stacked without spacing meet in one unbroken track.
    bar.transform().setLocalRotation(90.0f);
    reward.bar = bar;
    Image& node =
        image(world, "LevelBG", inside, "level bg un slected", {kTrackX, 0.0f}, {160.0f, 160.0f});
    reward.levelBG = node;
    reward.levelNumber = label(world, "LevelNumber", node.transform(), "", {0.0f, 4.0f},
                               {130.0f, 80.0f}, 54, kPaper);

    Image& card = menu_parts::panel(world, "Card", inside, "daily reward bar", kCardAt, kCardSize);
    slots.ProgressLevelRewards.Cards.emplace_back(card);
    Transform& face = card.transform();
    // Begins with the picture that rewardPictures stores as the inactive crown; the node and bar
    // above likewise start with their inactive pictures.
    reward.crownBG = image(world, "CrownBG", face, "circle", {-270.0f, 0.0f}, {130.0f, 130.0f});
    reward.rewardImage =
        image(world, "RewardImage", face, "icon_golds copy", {-270.0f, 0.0f}, {90.0f, 90.0f});
    label(world, "LevelCaption", face, "LEVEL", {-110.0f, 40.0f}, {140.0f, 50.0f}, 34, kInk,
          TextAnchor::MiddleLeft);
    reward.crownLevelNumber = label(world, "CrownLevelNumber", face, "", {25.0f, 40.0f},
                                    {150.0f, 50.0f}, 34, kInk, TextAnchor::MiddleLeft);
    reward.rewardCount = label(world, "RewardCount", face, "", {-50.0f, -28.0f}, {260.0f, 70.0f},
                               52, kInk, TextAnchor::MiddleLeft);
    Button& claim = button(world, "ClaimButton", face, "claim", {220.0f, 0.0f}, {240.0f, 100.0f},
                           call(reward, &UI_ProgressReward::onClickClaim));
    reward.claimButton = claim;
    slots.ProgressLevelRewards.ClaimButtons.emplace_back(claim.gameObject().getComponent<Image>());
    Image& claimed = image(world, "ClaimedImage", face, "tick for claimed rewards", {220.0f, 0.0f},
                           {110.0f, 110.0f});
    // The tick sits at the claim button's spot and would overlap it, so it starts hidden.
    claimed.gameObject().setActive(false);
    reward.claimedImage = claimed;
    slots.ProgressLevelRewards.ClaimedImages.emplace_back(claimed);
    reward.claimVFX = effect;
    rewards.UI_allProgressRewards.emplace_back(reward);
}

void rewardPictures(const ArtLibrary& art, ProgressRewardHandler& rewards) {
    rewards.coinsSprite = art.sprite("icon_golds copy");
    rewards.gemSprite = art.sprite("dimonds 1");
    rewards.environmentSprite1 = art.sprite("card 2");
    rewards.environmentSprite2 = art.sprite("card 3");
    rewards.shieldSprite = art.sprite("_shieldIcon");
    rewards.invincibilitySprite = art.sprite("_InvincibilityIcon");
    rewards.trajactorySprite = art.sprite("_PrecisionIcon");
    rewards.inactiveCrownBG = art.sprite("circle");
    rewards.activeCrownBG = art.sprite("circle 2");
    rewards.inactivelevelBG = art.sprite("level bg un slected");
    rewards.activeLevelBG = art.sprite("level bg");
    rewards.inactiveBarBG = art.sprite("bar_bg_blue");
    rewards.activeBarBG = art.sprite("bar");
    // Index 0 is skipped, so the list is shifted by one: characterSprites[0] holds the pose of
    // character 1, and a lookup by character number has to subtract one.
    for (std::size_t character = 1; character < kHappyPoseNames.size(); ++character) {
        rewards.characterSprites.push_back(art.sprite(kHappyPoseNames[character]));
    }
}

}  // namespace

GameObject& buildProgressRewardsScreen(World& world, Transform& canvas, const GameContent& content,
                                       MenuImageSlots& slots) {
    GameObject& screen =
        menu_parts::menuScreen(world, canvas, "ProgressRewardsScreen", "bg_level_progress");
    slots.ProgressLevelRewards.BG =
        screen.transform().find("Background")->gameObject().getComponent<Image>();
    auto& rewards = screen.addComponent<ProgressRewardHandler>();
    rewardPictures(world.system<ArtLibrary>(), rewards);
    Transform& root = screen.transform();
    label(world, "Heading", root, "LEVEL REWARDS", {0.0f, 830.0f}, {700.0f, 110.0f}, 66, kPaper);
    Button& close =
        button(world, "CloseButton", root, "home copy", {-430.0f, 830.0f}, {130.0f, 130.0f},
               call(rewards, &ProgressRewardHandler::onClickCloseBtn));
    slots.ProgressLevelRewards.CloseButton = close.gameObject().getComponent<Image>();

    GameObject& view = rect(world, "Track", root, kTrackAt, kTrackSize);
    view.addComponent<RectMask2D>();
    auto& scroll = view.addComponent<ScrollRect>();
    scroll.setHorizontal(false);
    rewards.trackScroll = scroll;
    // Hangs from the top and starts one row tall; at 200 units a row, eight rows already exceed
    // the 1560-unit view, hence the scrolling.
    GameObject& track = rect(world, "Content", view.transform(), {0.0f, 0.0f}, kRowSize, kTop);
    auto& stack = track.addComponent<VerticalLayoutGroup>();
    stack.setChildAlignment(TextAnchor::UpperCenter);
    track.addComponent<ContentSizeFitter>();
    scroll.setContent(track.getComponent<RectTransform>());
    const Prefab effect = claimEffectPrefab(kClaimEffectSize);
    for (int level = 1; level <= rewards.totalLevels; ++level) {
        row(world, track.transform(), rewards, level, effect, slots);
    }

    // Sized up front so that a level without a milestone still has a default entry at its index;
    // totalLevels must not be negative, as the cast would turn it into a huge size.
    rewards.allProgressRewards.resize(static_cast<std::size_t>(rewards.totalLevels));
    for (const progressRewards& milestone : content.milestoneRewards) {
        const int level = milestone.levelNumber;
        // Level numbers count from 1 while the table counts from 0, so level 10 goes to index 9.
        // Numbers outside the track are dropped, and of two milestones for one level the later one
        // stays.
        if (level >= 1 && level <= rewards.totalLevels) {
            rewards.allProgressRewards[static_cast<std::size_t>(level - 1)] = milestone;
        }
    }
    rewards.initializeProgressRewards();
    return screen;
}

}  // namespace leap
