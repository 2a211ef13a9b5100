#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "menus/addressable_manager.hpp"
#include "menus/character_pose_names.hpp"
#include "menus/level_complete_handler.hpp"
#include "menus/level_fail_handler.hpp"
#include "progression/progress_reward_handler.hpp"
#include "scenes/art_library.hpp"
#include "support/game_harness.hpp"

namespace leap {
namespace {

using test::GameHarness;

/// The character pictures of the end screens and the progress rewards: both level-complete
/// variants, both level-fail variants, the progress rewards.
std::vector<std::vector<SpritePtr>> characterPictures(MenuHandler& menu) {
    const auto* rewards = menu.ProgressRewardsScreen->getComponent<ProgressRewardHandler>();
    return {menu.levelCompleteHandler->happyCharacters,
            menu.levelCompleteHandlerWithNativeAd->happyCharacters,
            menu.levelFailHandler->sadCharacters, menu.levelFailHandlerWithNativeAd->sadCharacters,
            rewards->characterSprites};
}

std::vector<std::string> namesOf(const std::vector<SpritePtr>& sprites) {
    std::vector<std::string> names;
    for (const SpritePtr& sprite : sprites) {
        names.push_back(sprite ? sprite->name() : "<none>");
    }
    return names;
}

// A level started without the splash keeps the scene's own poses; the splash's sprite
// assignment then puts the art set's pictures over them. Both must show each character's
// own pose.
TEST(EndScreenPoses, BuiltInPosesAreThoseTheSpriteAssignmentGives) {
    GameHarness game;
    MenuHandler& menu = game.menu();
    const std::vector<std::string> happy(kHappyPoseNames.begin(), kHappyPoseNames.end());
    const std::vector<std::string> sad(kSadPoseNames.begin(), kSadPoseNames.end());
    const std::vector<std::vector<std::string>> expected{
        happy, happy, sad, sad, std::vector<std::string>(happy.begin() + 1, happy.end())};
    std::vector<std::vector<std::string>> builtIn;
    for (const auto& pictures : characterPictures(menu)) {
        builtIn.push_back(namesOf(pictures));
    }
    EXPECT_EQ(builtIn, expected);

    // Copies of the art set's pictures, so one the assignment leaves alone shows.
    auto& assignment =
        game.world().createObject("AddressableManager").addComponent<AddressableManager>();
    std::map<std::string, SpritePtr> copies;
    for (const SpritePtr& sprite : game.world().system<ArtLibrary>().art().uiSprites()) {
        auto copy = std::make_shared<const Sprite>(*sprite);
        copies[sprite->name()] = copy;
        assignment.sprites.push_back(copy);
    }
    assignment.assignAddressableSprites();
    const auto assigned = characterPictures(menu);
    for (std::size_t list = 0; list < expected.size(); ++list) {
        ASSERT_EQ(assigned[list].size(), expected[list].size());
        for (std::size_t entry = 0; entry < expected[list].size(); ++entry) {
            EXPECT_EQ(assigned[list][entry], copies[expected[list][entry]])
                << "list " << list << " entry " << entry;
        }
    }
}

}  // namespace
}  // namespace leap
