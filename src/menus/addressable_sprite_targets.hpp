#pragma once

#include <cstddef>
#include <string_view>
#include <variant>
#include <vector>

#include "menus/menu_image_slots.hpp"
#include "platform/engine/ref.hpp"
#include "platform/render/sprite.hpp"

namespace leap {

class DailyMissionHandler;
class DailyRewardsHandler;
class EnvironmentSelectionScreen;
class Image;
class LevelCompleteHandler;
class MenuHandler;
class ProgressRewardHandler;
class ShopMenu;
class SpecialOffersHandler;

/// Entry `index` of `happyCharacters` of both level-complete components.
struct HappyCharacterEntry {
    std::size_t index = 0;
};
/// Entry `index` of `sadCharacters` of both level-fail components.
struct SadCharacterEntry {
    std::size_t index = 0;
};
/// Entry `index` of `characterSprites` of the progress reward component: the picture of
/// character `index + 1`.
struct ProgressRewardCharacterEntry {
    std::size_t index = 0;
};

/// Entry `index` of the leaderboard's badges: the reward screen's badge image and the
/// menu handler's `bagdes` sprite.
struct LeaderboardBadgeEntry {
    std::size_t index = 0;
};
/// Entry `index` of the menu handler's `rewardChests`.
struct LeaderboardChestEntry {
    std::size_t index = 0;
};
/// Entry `index` of the leaderboard component's `assetImages`.
struct LeaderboardAssetImageEntry {
    std::size_t index = 0;
};

/// Image slots of the menus: `collect` appends every image the slots hold to `images`, an
/// empty handle for a slot that is not wired (an array slot that holds none counts as one).
struct ImageSlotTarget {
    void (*collect)(const MenuImageSlots& slots, std::vector<Ref<Image>>& images);
};

/// One place an interface sprite goes: image slots of the menus (every image of an array
/// slot, in one variant of a screen or in both), a sprite field of both level-complete or both
/// environment-selection components, of the powerups screen's shop component, of the daily rewards,
/// missions or progress rewards, of the special offers or of the menu handler, a character entry of
/// the end screens or the progress rewards, or an entry of the leaderboard's badges, chests or
/// reward icons.
using SpriteTarget = std::variant<
    ImageSlotTarget, SpritePtr LevelCompleteHandler::*, SpritePtr EnvironmentSelectionScreen::*,
    SpritePtr ShopMenu::*, SpritePtr DailyRewardsHandler::*, SpritePtr DailyMissionHandler::*,
    SpritePtr ProgressRewardHandler::*, SpritePtr SpecialOffersHandler::*, SpritePtr MenuHandler::*,
    HappyCharacterEntry, SadCharacterEntry, ProgressRewardCharacterEntry, LeaderboardBadgeEntry,
    LeaderboardChestEntry, LeaderboardAssetImageEntry>;

/// A name of the art's name sequence and every place its sprite goes.
struct SpriteTargets {
    std::string_view name;
    std::vector<SpriteTarget> targets;
};

/// The art's 193 names in sequence order, each with its targets; a name of a screen this
/// build does not have yet has none.
const std::vector<SpriteTargets>& addressableSpriteTargets();

}  // namespace leap
