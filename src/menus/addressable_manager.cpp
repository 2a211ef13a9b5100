/*
 * Puts each sprite of the interface art into the places of the menus that show it.
 * assignAddressableSprites looks a sprite's name up in the target table and visits each target of
 * that row with a TargetWriter, where the type of the target selects the call operator. The
 * operator finds the image, field or list entry through the menu handler and writes the sprite
 * there, or adds to a count of places it could not reach. A menu handler must therefore exist
 * before the assignment runs; without one nothing is written.
 */
#include "menus/addressable_manager.hpp"

#include <algorithm>
#include <string>

#include "menus/addressable_sprite_targets.hpp"
#include "menus/environment_selection_screen.hpp"
#include "menus/leaderboard_art.hpp"
#include "menus/level_complete_handler.hpp"
#include "menus/level_fail_handler.hpp"
#include "menus/menu_handler.hpp"
#include "menus/screen_table.hpp"
#include "menus/shop_menu.hpp"
#include "monetisation/offers_handler.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/image.hpp"
#include "progression/daily_mission_handler.hpp"
#include "progression/daily_rewards_handler.hpp"
#include "progression/progress_reward_handler.hpp"

namespace leap {
namespace {

/// Writes one sprite into one target of the menus; counts the places that are not wired.
class TargetWriter {
public:
    TargetWriter(MenuHandler& menu, const SpritePtr& sprite) : menu_(menu), sprite_(sprite) {}

    void operator()(const ImageSlotTarget& slots) {
        // One writer visits all targets of a sprite, so images left from an earlier slot target
        // have to go before collect appends its own.
        images_.clear();
        slots.collect(menu_.imageSlots, images_);
        for (const Ref<Image>& image : images_) {
            write(image);
        }
    }
    // The argument says which field to fill, so one operator serves every sprite field of the
    // component. Both variants of the screen are written, and each one missing counts separately.
    void operator()(SpritePtr LevelCompleteHandler::*field) {
        writeBoth(screenOf(OverlayScreen::LevelComplete), field);
    }
    void operator()(SpritePtr EnvironmentSelectionScreen::*field) {
        writeBoth(*screenOf(MenuStates::ENVIRONMENTSELECTION), field);
    }
    void operator()(SpritePtr ShopMenu::*field) {
        // A missing screen object and a screen without the component both end as null, and either
        // counts as one unwired place.
        ShopMenu* shop =
            menu_.powerupsScreen ? menu_.powerupsScreen->getComponent<ShopMenu>() : nullptr;
        if (shop != nullptr) {
            shop->*field = sprite_;
        } else {
            ++unwired;
        }
    }
    void operator()(SpritePtr DailyRewardsHandler::*field) {
        // This component is looked up on the menu handler's own object, not on a screen object.
        auto* rewards = menu_.gameObject().getComponent<DailyRewardsHandler>();
        if (rewards != nullptr) {
            rewards->*field = sprite_;
        } else {
            ++unwired;
        }
    }
    void operator()(SpritePtr DailyMissionHandler::*field) {
        auto* missions = menu_.DailyMissionsScreen
                             ? menu_.DailyMissionsScreen->getComponent<DailyMissionHandler>()
                             : nullptr;
        if (missions != nullptr) {
            missions->*field = sprite_;
        } else {
            ++unwired;
        }
    }
    void operator()(SpritePtr ProgressRewardHandler::*field) {
        if (ProgressRewardHandler* rewards = progressRewards()) {
            rewards->*field = sprite_;
        } else {
            ++unwired;
        }
    }
    void operator()(SpritePtr SpecialOffersHandler::*field) {
        auto* offers = menu_.specialOffersScreen
                           ? menu_.specialOffersScreen->getComponent<SpecialOffersHandler>()
                           : nullptr;
        if (offers != nullptr) {
            offers->*field = sprite_;
        } else {
            ++unwired;
        }
    }
    // The menu handler is already at hand, so this target can't be unwired.
    void operator()(SpritePtr MenuHandler::*field) { menu_.*field = sprite_; }
    // Fills two independent places, the badge image and the menu handler's sprite list. Each is
    // checked against its own size: with 3 images and 5 sprites, index 3 counts one unwired place
    // and still sets the fourth sprite.
    void operator()(LeaderboardBadgeEntry entry) {
        const std::vector<Ref<Image>>& badges =
            menu_.imageSlots.LeaderboardScreen.RewardScreenBadges;
        if (entry.index < badges.size()) {
            write(badges[entry.index]);
        } else {
            ++unwired;
        }
        writeEntry(&menu_.bagdes, entry.index);
    }
    void operator()(LeaderboardChestEntry entry) { writeEntry(&menu_.rewardChests, entry.index); }
    void operator()(LeaderboardAssetImageEntry entry) {
        auto* board = menu_.LeaderboardScreen
                          ? menu_.LeaderboardScreen->getComponent<LeaderboardArt>()
                          : nullptr;
        // A null list stands for a missing component; writeEntry counts it like an index out of
        // range.
        writeEntry(board != nullptr ? &board->prizeIcons() : nullptr, entry.index);
    }
    void operator()(HappyCharacterEntry entry) {
        // Each variant has its own component and list, so an entry missing on both counts twice.
        for (const Variant variant : kVariants) {
            auto* screen =
                componentOn<LevelCompleteHandler>(screenOf(OverlayScreen::LevelComplete), variant);
            writeEntry(screen != nullptr ? &screen->happyCharacters : nullptr, entry.index);
        }
    }
    void operator()(SadCharacterEntry entry) {
        for (const Variant variant : kVariants) {
            auto* screen =
                componentOn<LevelFailHandler>(screenOf(OverlayScreen::LevelFail), variant);
            writeEntry(screen != nullptr ? &screen->sadCharacters : nullptr, entry.index);
        }
    }
    void operator()(ProgressRewardCharacterEntry entry) {
        ProgressRewardHandler* rewards = progressRewards();
        writeEntry(rewards != nullptr ? &rewards->characterSprites : nullptr, entry.index);
    }

    // Places missed by this writer over all the targets it has visited, which means for one
    // sprite.
    int unwired = 0;

private:
    /// The component `T` on one variant of `screen`, or null where it is not wired.
    template <class T>
    T* componentOn(const MenuScreen& screen, Variant variant) const {
        // Null has two causes here: the variant has no object, or its object lacks the component.
        // Callers treat them alike.
        const Ref<GameObject> root = screen.object(menu_, variant);
        return root ? root->getComponent<T>() : nullptr;
    }
    /// Writes the sprite into `field` of the component `T` on both variants of `screen`.
    template <class T>
    void writeBoth(const MenuScreen& screen, SpritePtr T::*field) {
        for (const Variant variant : kVariants) {
            if (T* component = componentOn<T>(screen, variant)) {
                component->*field = sprite_;
            } else {
                ++unwired;
            }
        }
    }
    ProgressRewardHandler* progressRewards() const {
        return menu_.ProgressRewardsScreen
                   ? menu_.ProgressRewardsScreen->getComponent<ProgressRewardHandler>()
                   : nullptr;
    }
    void write(const Ref<Image>& image) {
        if (image) {
            image->setSprite(sprite_);
        } else {
            ++unwired;
        }
    }
    // Replaces an existing entry and never grows the list, so the lists must have their full
    // length beforehand. With 9 entries, index 8 is written and index 9 counts as unwired.
    void writeEntry(std::vector<SpritePtr>* entries, std::size_t index) {
        if (entries != nullptr && index < entries->size()) {
            (*entries)[index] = sprite_;
        } else {
            ++unwired;
        }
    }

    // Both are references, so the menu handler and the sprite must outlive the writer.
    // assignAddressableSprites keeps to this by making a writer per sprite inside its loop.
    MenuHandler& menu_;
    const SpritePtr& sprite_;
    // Working list for the image slots, kept as a member so its storage is reused from one target
    // to the next.
    std::vector<Ref<Image>> images_;
};

}  // namespace

void AddressableManager::awake() {
    // Has to run first, because the check below depends on which object is the instance.
    Singleton<AddressableManager>::awake();
    // Only the instance is kept across scene loads; a second copy must not be, or it could outlast
    // its scene.
    if (&Instance(world()) == this) {
        world().dontDestroyOnLoad(gameObject());
    }
}

void AddressableManager::assignAddressableSprites() {
    MenuHandler* menu = MenuHandler::Instance(world());
    if (menu == nullptr) {
        logWarning("menu: no menu handler to put the interface art into");
        return;
    }
    const std::vector<SpriteTargets>& table = addressableSpriteTargets();
    for (const SpritePtr& sprite : sprites) {
        // An empty handle has no name to look up, so it is passed over before name() is called.
        if (!sprite) {
            continue;
        }
        // Scans from the front, so when two rows carry the same name only the first one's targets
        // are used.
        const auto entry = std::find_if(table.begin(), table.end(), [&](const SpriteTargets& row) {
            return row.name == sprite->name();
        });
        if (entry == table.end()) {
            continue;
        }
        // A new writer for each sprite starts the count at 0, so the message below speaks of this
        // sprite alone.
        TargetWriter writer(*menu, sprite);
        for (const SpriteTarget& target : entry->targets) {
            // The writer is passed as an lvalue and visited in place, so its count adds up over
            // the targets. A row with one wired image and one field missing on both variants ends
            // at 2.
            std::visit(writer, target);
        }
        if (writer.unwired > 0) {
            logDebug("menu: interface art \"" + sprite->name() + "\" skipped " +
                     std::to_string(writer.unwired) + " places that are not wired");
        }
    }
}

}  // namespace leap
