/*
 * Checks that sprites handed to the art holder land, by name, in the right images and sprite
 * fields of the menus. The fixture first fills the slots under test with one built-in picture,
 * then a test passes named pictures to `assign` and compares the pointers the slots hold
 * afterwards. A slot still holding the built-in picture was not reached. The last test needs no
 * scene: it compares the table of names with the art set on disk, position by position.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "menus/addressable_manager.hpp"
#include "menus/addressable_sprite_targets.hpp"
#include "menus/environment_selection_screen.hpp"
#include "menus/level_complete_handler.hpp"
#include "menus/level_fail_handler.hpp"
#include "menus/menu_handler.hpp"
#include "platform/render/art_set.hpp"
#include "platform/ui/image.hpp"
#include "progression/daily_mission_handler.hpp"
#include "progression/daily_rewards_handler.hpp"
#include "progression/progress_reward_handler.hpp"
#include "support/game_harness.hpp"
#include "support/source_dir.hpp"

namespace leap {
namespace {

// Each call makes a new object, so two pictures with the same name still compare unequal as
// pointers; the repeated-name test depends on that. The callback yields no texture, as no test
// here looks at pixels.
SpritePtr picture(const std::string& name) {
    return std::make_shared<const Sprite>(name, 1.0f, 1.0f,
                                          [] { return std::shared_ptr<const Texture>(); });
}

/// The real main scene with an art holder of the test's pictures, and the settings
/// backgrounds, title, close buttons, environment play buttons, character images and the
/// end screens' character entries set to one built-in picture, so a test sees which of
/// them an assignment reached.
class AddressableSpritesTest : public ::testing::Test {
protected:
    // Runs after the member initialisers, so `menu` and `builtIn` are ready here although they are
    // declared further down. The slots are gathered as pointers to references, which lets one loop
    // write to plain and native-ad variants alike.
    AddressableSpritesTest() {
        MenuImageSlots& slots = menu->imageSlots;
        for (Ref<Image>* slot :
             {&slots.SettingsScreen.plain.BG, &slots.SettingsScreen.withNativeAd.BG,
              &slots.MainMenu.plain.Title, &slots.SettingsScreen.plain.CloseButton,
              &slots.SettingsScreen.withNativeAd.CloseButton,
              &slots.CharacterSelectionScreen.plain.CloseButton,
              &slots.CharacterSelectionScreen.withNativeAd.CloseButton,
              &slots.ExitConfirmationScreen.plain.CloseButton,
              &slots.ExitConfirmationScreen.withNativeAd.CloseButton,
              &slots.LevelCompleteScreen.plain.NextButton,
              &slots.LevelCompleteScreen.withNativeAd.NextButton,
              &slots.LevelCompleteScreen.plain.Character,
              &slots.LevelCompleteScreen.withNativeAd.Character,
              &slots.GameOverScreen.plain.Character,
              &slots.GameOverScreen.withNativeAd.Character}) {
            (*slot)->setSprite(builtIn);
        }
        // The play buttons are arrays, so they need a loop of their own; a change in their number
        // needs no change here.
        for (auto* array : {&slots.EnvironmentSelectionScreen.plain.PlayButtons,
                            &slots.EnvironmentSelectionScreen.withNativeAd.PlayButtons}) {
            for (const Ref<Image>& button : *array) {
                button->setSprite(builtIn);
            }
        }
        // Nine entries, 0 to 8, cover the highest index the tests read, `happyCharacters[8]`. Both
        // variants of the screen are filled, because an assignment has to reach both.
        for (const Ref<LevelCompleteHandler>& screen :
             {menu->levelCompleteHandler, menu->levelCompleteHandlerWithNativeAd}) {
            screen->happyCharacters.assign(9, builtIn);
        }
        for (const Ref<LevelFailHandler>& screen :
             {menu->levelFailHandler, menu->levelFailHandlerWithNativeAd}) {
            screen->sadCharacters.assign(9, builtIn);
        }
        art = &game.world().createObject("AddressableManager").addComponent<AddressableManager>();
    }

    // Replaces the whole sprite list but leaves the slots as they are, so pictures from an earlier
    // call stay wherever the new names do not reach.
    void assign(std::vector<SpritePtr> sprites) {
        art->sprites = std::move(sprites);
        art->assignAddressableSprites();
    }
    const SpritePtr& of(const Ref<Image>& image) const { return image->sprite(); }
    DailyMissionHandler& missions() const {
        return *menu->DailyMissionsScreen->getComponent<DailyMissionHandler>();
    }
    ProgressRewardHandler& progressRewards() const {
        return *menu->ProgressRewardsScreen->getComponent<ProgressRewardHandler>();
    }
    DailyRewardsHandler& dailyRewards() const {
        return *menu->gameObject().getComponent<DailyRewardsHandler>();
    }
    EnvironmentSelectionScreen& environment(const Ref<GameObject>& screen) const {
        return *screen->getComponent<EnvironmentSelectionScreen>();
    }

    // Declaration order matters: `menu` takes its address from `game`, so `game` has to be built
    // first.
    test::GameHarness game;
    MenuHandler* menu = &game.menu();
    AddressableManager* art = nullptr;
    const SpritePtr builtIn = picture("built in");
};

// Of the five lists, only the one holding exactly "bg" may change the backgrounds. A different
// case ("Bg", "BG") or a trailing space ("bg ") must count as another name, and an empty list must
// do nothing.
TEST_F(AddressableSpritesTest, OnlyAnExactNameReachesItsTargets) {
    const MenuImageSlots& slots = menu->imageSlots;
    struct Case {
        std::vector<std::string> names;
        bool reaches;
    };
    const std::vector<Case> cases{
        {{}, false}, {{"Bg"}, false}, {{"BG"}, false}, {{"bg "}, false}, {{"bg"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.empty() ? "no sprites" : c.names.front());
        // Both backgrounds are reset in each round, so a picture from an earlier case cannot
        // decide a later one.
        slots.SettingsScreen.plain.BG->setSprite(builtIn);
        slots.SettingsScreen.withNativeAd.BG->setSprite(builtIn);
        std::vector<SpritePtr> sprites;
        for (const std::string& name : c.names) {
            sprites.push_back(picture(name));
        }
        assign(sprites);
        // `sprites.front()` is read only when the case reaches its targets, so the empty list
        // never gets there. `assign` was given a copy, which leaves this vector intact.
        const SpritePtr expected = c.reaches ? sprites.front() : builtIn;
        EXPECT_EQ(of(slots.SettingsScreen.plain.BG), expected);
        EXPECT_EQ(of(slots.SettingsScreen.withNativeAd.BG), expected);
        EXPECT_EQ(of(slots.MainMenu.plain.Title), builtIn) << "other slots keep their picture";
    }
}

// One sprite has to fan out to seven buttons. The daily rewards screen contributes a single
// button, while the other three screens give one for each variant.
TEST_F(AddressableSpritesTest, CrossReachesEveryCloseButtonOfBothVariants) {
    const SpritePtr cross = picture("cross");
    assign({cross});
    const MenuImageSlots& slots = menu->imageSlots;
    for (const Ref<Image>& button :
         {slots.SettingsScreen.plain.CloseButton, slots.SettingsScreen.withNativeAd.CloseButton,
          slots.CharacterSelectionScreen.plain.CloseButton,
          slots.CharacterSelectionScreen.withNativeAd.CloseButton,
          slots.ExitConfirmationScreen.plain.CloseButton,
          slots.ExitConfirmationScreen.withNativeAd.CloseButton,
          slots.DailyRewardsScreen.CloseButton}) {
        EXPECT_EQ(of(button), cross);
    }
    // A slot of another name on the same screen keeps its picture, so the fan-out is not simply
    // writing everywhere.
    EXPECT_EQ(of(slots.SettingsScreen.plain.BG), builtIn);
}

// "bg" comes first and third with "Title" between them. The backgrounds must end with the third
// sprite, so assignment follows the list and does not stop at a name's first match; the title in
// the middle must still arrive.
TEST_F(AddressableSpritesTest, ANameGivenAgainIsWrittenAgainSoTheLastWins) {
    const SpritePtr first = picture("bg");
    const SpritePtr title = picture("Title");
    const SpritePtr last = picture("bg");
    assign({first, title, last});
    EXPECT_EQ(of(menu->imageSlots.SettingsScreen.plain.BG), last);
    EXPECT_EQ(of(menu->imageSlots.SettingsScreen.withNativeAd.BG), last);
    EXPECT_EQ(of(menu->imageSlots.MainMenu.plain.Title), title);
}

// Each case pairs a name with a function that collects every place to be checked for it. The
// function is called after the assignment, because it returns copies of the pointers held at that
// moment; a list built beforehand would show the old pictures.
TEST_F(AddressableSpritesTest, ScreenSpriteFieldsAndCharacterEntriesOfBothVariants) {
    const MenuImageSlots& slots = menu->imageSlots;
    using Places = std::function<std::vector<SpritePtr>()>;
    // Reads the same field from both variants of the level-complete screen, so a case passes only
    // if both were written.
    const auto complete = [this](const std::function<SpritePtr(const LevelCompleteHandler&)>& get) {
        return std::vector<SpritePtr>{get(*menu->levelCompleteHandler),
                                      get(*menu->levelCompleteHandlerWithNativeAd)};
    };
    const auto fail = [this](std::size_t entry) {
        return std::vector<SpritePtr>{menu->levelFailHandler->sadCharacters[entry],
                                      menu->levelFailHandlerWithNativeAd->sadCharacters[entry]};
    };
    // Takes a pointer to member, so one helper serves both the green and the purple play button
    // field.
    const auto environments = [this](SpritePtr EnvironmentSelectionScreen::*field) {
        return std::vector<SpritePtr>{
            environment(menu->environmentSelectioncreen).*field,
            environment(menu->environmentSelectioncreenWithNativeAd).*field};
    };
    // `a` is taken by value and extended, so the caller's list is not changed.
    const auto join = [](std::vector<SpritePtr> a, const std::vector<SpritePtr>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        const char* name;
        Places places;
    };
    // The number in a name is not a reliable index: "7 happ" goes to entry 6 and "9 happy" to
    // entry 8, but "2 sad" goes to entry 4. Spellings must stay as they are, since names are
    // matched exactly.
    const std::vector<Case> cases{
        {"next btn blue",
         [&] {
             return join(complete([](auto& s) { return s.nextBtnBlue; }),
                         {of(slots.LevelCompleteScreen.plain.NextButton),
                          of(slots.LevelCompleteScreen.withNativeAd.NextButton)});
         }},
        {"next btn purple", [&] { return complete([](auto& s) { return s.nextBtnPurple; }); }},
        {"play btn",
         [&] {
             // One name feeds both the sprite field of each environment screen and the images of
             // its play buttons, so the two sources are gathered into one list.
             std::vector<SpritePtr> places =
                 environments(&EnvironmentSelectionScreen::PlayBtnGreen);
             for (const auto* array :
                  {&slots.EnvironmentSelectionScreen.plain.PlayButtons,
                   &slots.EnvironmentSelectionScreen.withNativeAd.PlayButtons}) {
                 for (const Ref<Image>& button : *array) {
                     places.push_back(of(button));
                 }
             }
             return places;
         }},
        {"play btn purple",
         [&] { return environments(&EnvironmentSelectionScreen::PlayBtnPurple); }},
        {"red happy",
         [&] {
             return join(complete([](auto& s) { return s.happyCharacters[0]; }),
                         {of(slots.LevelCompleteScreen.plain.Character),
                          of(slots.LevelCompleteScreen.withNativeAd.Character)});
         }},
        {"7 happ", [&] { return complete([](auto& s) { return s.happyCharacters[6]; }); }},
        {"9 happy", [&] { return complete([](auto& s) { return s.happyCharacters[8]; }); }},
        {"red sad",
         [&] {
             return join(fail(0), {of(slots.GameOverScreen.plain.Character),
                                   of(slots.GameOverScreen.withNativeAd.Character)});
         }},
        {"2 sad", [&] { return fail(4); }},
        {"daily offer", [&] { return std::vector<SpritePtr>{dailyRewards().selectedSprite}; }},
        {"disb", [&] { return std::vector<SpritePtr>{dailyRewards().UnSelectedSprite}; }},
        {"level bg", [&] { return std::vector<SpritePtr>{progressRewards().activeLevelBG}; }},
        {"circle", [&] { return std::vector<SpritePtr>{progressRewards().inactiveCrownBG}; }},
        {"card 2",
         [&] {
             return std::vector<SpritePtr>{progressRewards().environmentSprite1,
                                           of(slots.EnvironmentSelectionScreen.plain.SnowCard)};
         }},
        {"claim",
         [&] {
             // First and last stand for the whole array, which shows that the assignment does not
             // end at the first button.
             return std::vector<SpritePtr>{of(slots.ProgressLevelRewards.ClaimButtons.front()),
                                           of(slots.ProgressLevelRewards.ClaimButtons.back())};
         }},
        {"dimonds 1",
         [&] {
             return std::vector<SpritePtr>{missions().gemReward, progressRewards().gemSprite,
                                           of(slots.DailyRewardsScreen.SmallGems)};
         }},
        {"mission",
         [&] {
             // Any count other than three gives an empty list, which the loop below turns into a
             // failure. The same check keeps the indexes 0 and 2 in range.
             return slots.DailyMissionsScreen.MissionCards.size() == 3
                        ? std::vector<SpritePtr>{of(slots.DailyMissionsScreen.MissionCards[0]),
                                                 of(slots.DailyMissionsScreen.MissionCards[2])}
                        : std::vector<SpritePtr>{};
         }},
        {"DAILY REWARDS popup",
         [&] {
             std::vector<SpritePtr> places;
             for (const Ref<Image>& popup : slots.DailyRewardsScreen.Popups) {
                 places.push_back(of(popup));
             }
             // As with the mission cards, a wrong number of popups is reported as an empty list.
             return places.size() == 2 ? places : std::vector<SpritePtr>{};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new sprite for each case means that a picture left by an earlier case cannot satisfy
        // the comparison.
        const SpritePtr sprite = picture(c.name);
        assign({sprite});
        const std::vector<SpritePtr> places = c.places();
        // Without this, a case with no places would pass without comparing anything.
        ASSERT_FALSE(places.empty());
        for (const SpritePtr& held : places) {
            EXPECT_EQ(held, sprite);
        }
    }
    // No case names these two entries, so after all the assignments they must still hold the
    // fixture's picture. This catches a write to a neighbouring index.
    EXPECT_EQ(menu->levelCompleteHandler->happyCharacters[7], builtIn)
        << "no name of entry 7 given";
    EXPECT_EQ(menu->levelFailHandler->sadCharacters[1], builtIn);
}

// Order counts as well as content: row `i` of the table must carry the name of UI sprite `i` in
// the art set, so adding, removing or moving a name has to be done on both sides.
TEST(AddressableSpriteSequence, Is193UniqueNamesInTheOrderOfTheShippedArtSet) {
    const std::vector<SpriteTargets>& table = addressableSpriteTargets();
    ASSERT_EQ(table.size(), 193u);
    // The set holds views, not copies; they stay valid because the rows are visited by reference
    // in a table that outlives the set.
    std::set<std::string_view> unique;
    for (const SpriteTargets& row : table) {
        unique.insert(row.name);
    }
    EXPECT_EQ(unique.size(), 193u);
    const ArtSet shipped = ArtSet::load(test::sourceDir() / "assets" / "art");
    ASSERT_TRUE(shipped.ok()) << shipped.error();
    // Equal sizes are asserted first, so the index loop stays within both lists.
    ASSERT_EQ(shipped.uiSprites().size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(shipped.uiSprites()[i]->name(), table[i].name) << "position " << i;
    }
}

}  // namespace
}  // namespace leap
