/*
 * Drives the menus from the start of the game: the special offers over the main menu, the
 * first-run gift of power-ups, the music and effects toggles, the back key and the exit
 * confirmation. The tests press controls by their scene path and check shown screens, stored
 * preferences and sound counts. The offers cover the main menu at a start, so tests that use its
 * buttons close them first, also after a restart. Restarting keeps the stored preferences, which
 * is how the toggles are shown to last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pref_keys.hpp"
#include "gameplay/sound_manager.hpp"
#include "platform/app/application.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/game_clips.hpp"
#include "support/game_harness.hpp"

namespace leap {
namespace {

using test::GameHarness;

// Scene paths used by several tests; a toggle's "On" child is the mark shown while it is switched
// on.
constexpr const char* kOffers = "Canvas/SpecialOffersScreen";
constexpr const char* kCloseOffers = "Canvas/SpecialOffersScreen/Panel/CloseButton";
constexpr const char* kMainMenu = "Canvas/MainMenu";
constexpr const char* kMusicToggle = "Canvas/SettingsScreen/Panel/MusicToggle";
constexpr const char* kSfxToggle = "Canvas/SettingsScreen/Panel/SFXToggle";
constexpr const char* kExitPopup = "Canvas/ExitConfirmationPopup";

// Holds the key for one frame so the game sees it go down, then releases it and runs two more
// frames for the reaction. The release matters to callers that press back twice: a key still held
// would not go down again.
void pressBack(GameHarness& game) {
    Input& input = game.world().system<Input>();
    input.pressKey(Key::Escape);
    game.frames(1);
    input.releaseKey(Key::Escape);
    game.frames(2);
}

/// The game as a player first sees it: the offers closed, the main menu up.
void toMainMenu(GameHarness& game) {
    ASSERT_TRUE(game.press(kCloseOffers));
    ASSERT_TRUE(game.isShown(kMainMenu));
}

TEST(MenusScene, AFreshInstallOpensTheSpecialOffersOverTheMainMenuWithItsMusicAndTheGift) {
    GameHarness game;
    EXPECT_TRUE(game.isShown(kMainMenu));
    EXPECT_TRUE(game.isShown(kOffers));
    // Both screens are shown at once, so the state tells which of them is in charge.
    EXPECT_EQ(game.menu().currentState, MenuStates::SPECIALOFFERS);
    // The offers take every tap until they are closed.
    EXPECT_NE(game.clickability("Canvas/MainMenu/PlayButton"), Clickability::Clickable);
    EXPECT_GE(game.audio().playCount(kHomeMusicClip), 1u);
    for (const std::string_view key :
         {keys::kParabolaCount, keys::kShieldCount, keys::kInvincibilityCount}) {
        // A new player has no power-ups, and the gift brings all three kinds to 5.
        EXPECT_EQ(game.pref(key), 5) << key;
    }
    // The stored mark that keeps the gift from being given again.
    EXPECT_EQ(game.pref(keys::kFreePowerupsGiven), 1);

    ASSERT_TRUE(game.press(kCloseOffers));
    EXPECT_FALSE(game.isShown(kOffers));
    EXPECT_TRUE(game.isShown(kMainMenu));
    EXPECT_EQ(game.menu().currentState, MenuStates::MAINMENU);
    EXPECT_EQ(game.clickability("Canvas/MainMenu/PlayButton"), Clickability::Clickable);
    // Closing the offers frees the play button, but infinite mode stays locked for a new player.
    EXPECT_EQ(game.clickability("Canvas/MainMenu/InfiniteButton"), Clickability::NotInteractable);
    EXPECT_TRUE(game.isShown("Canvas/MainMenu/InfiniteButton/InfiniteLock"));
}

// One stored state before the first start and the values expected after it.
struct GiftCase {
    const char* name;
    // Fills the store before the game starts, because the gift is decided during the start. A
    // plain function pointer, so the lambdas passed here cannot capture.
    void (*prepare)(MemoryStore&);
    int parabola;
    int shield;
    int invincibility;
    // Expected value of the stored mark: 1 when the gift was given in this start or an earlier
    // one, otherwise 0.
    int given;
};

// Also supplies the test names through PrintToStringParamName, so the text must be letters and
// digits only.
void PrintTo(const GiftCase& c, std::ostream* out) {
    *out << c.name;
}

class FirstRunGift : public ::testing::TestWithParam<GiftCase> {};

TEST_P(FirstRunGift, IsGivenOnlyToAPlayerWithFewParabolaAndShieldPowerups) {
    const GiftCase& c = GetParam();
    GameHarness game(1234, c.prepare);
    EXPECT_EQ(game.pref(keys::kParabolaCount), c.parabola) << c.name;
    EXPECT_EQ(game.pref(keys::kShieldCount), c.shield) << c.name;
    EXPECT_EQ(game.pref(keys::kInvincibilityCount), c.invincibility) << c.name;
    EXPECT_EQ(game.pref(keys::kFreePowerupsGiven), c.given) << c.name;
}

// The cases stand on both sides of the limit. With 4 parabolas and 4 shields the gift sets the
// counts to 5 instead of adding to them, which would give 9. Having 5 of one or 7 of the other is
// enough to be passed over, and the mark then stays 0. A player already marked gets nothing, even
// with all counts at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstRunGift,
    ::testing::Values(
        GiftCase{"FourOfEachKind",
                 [](MemoryStore& store) {
                     store.setInt(keys::kParabolaCount, 4);
                     store.setInt(keys::kShieldCount, 4);
                 },
                 5, 5, 5, 1},
        GiftCase{"FiveParabola", [](MemoryStore& store) { store.setInt(keys::kParabolaCount, 5); },
                 5, 0, 0, 0},
        GiftCase{"SevenShields", [](MemoryStore& store) { store.setInt(keys::kShieldCount, 7); }, 0,
                 7, 0, 0},
        GiftCase{"GivenBeforeAllUsedUp",
                 [](MemoryStore& store) { store.setInt(keys::kFreePowerupsGiven, 1); }, 0, 0, 0,
                 1}),
    ::testing::PrintToStringParamName());

TEST(MenusScene, MusicSwitchedOffInTheSettingsStaysOffAfterARestart) {
    GameHarness game;
    toMainMenu(game);
    ASSERT_TRUE(game.press("Canvas/MainMenu/SettingsButton"));
    ASSERT_TRUE(game.isShown(std::string(kMusicToggle) + "/On"));
    ASSERT_TRUE(game.press(kMusicToggle));
    EXPECT_FALSE(game.isShown(std::string(kMusicToggle) + "/On"));
    // The second argument is the opposite of the expected value, so a preference that was never
    // written cannot pass.
    EXPECT_EQ(game.pref(keys::kIsMusicOn, 1), 0);
    // Music is silenced by disabling its source, so the check is on the component and not on a
    // volume.
    EXPECT_FALSE(SoundManager::Instance(game.world()).bg->isActiveAndEnabled());

    // The sound counts below belong to the restarted game alone, so a count of 0 means no home
    // music since the restart.
    game.restart();
    toMainMenu(game);
    // The home music of the start and of the loading screen's end are not heard.
    EXPECT_EQ(game.audio().playCount(kHomeMusicClip), 0u);
    EXPECT_TRUE(game.audio().isSilent());
    ASSERT_TRUE(game.press("Canvas/MainMenu/SettingsButton"));
    EXPECT_FALSE(game.isShown(std::string(kMusicToggle) + "/On"));
    EXPECT_TRUE(game.isShown(std::string(kSfxToggle) + "/On"));
    // Effects are still on: the click of the settings button was heard.
    EXPECT_GE(game.audio().playCount(kButtonClickClip), 1u);

    // Switching back on has to be heard at once, without another restart.
    ASSERT_TRUE(game.press(kMusicToggle));
    EXPECT_EQ(game.pref(keys::kIsMusicOn, 0), 1);
    EXPECT_FALSE(game.audio().isSilent());
}

TEST(MenusScene, EffectsSwitchedOffSilenceEveryClickAlsoAfterARestart) {
    GameHarness game;
    toMainMenu(game);
    ASSERT_TRUE(game.press("Canvas/MainMenu/SettingsButton"));
    ASSERT_TRUE(game.press(kSfxToggle));
    EXPECT_EQ(game.pref(keys::kIsSoundOn, 1), 0);
    // Counted after the toggle was pressed, so a click from that press itself does not disturb the
    // comparison.
    const std::size_t clicksBefore = game.audio().playCount(kButtonClickClip);
    ASSERT_TRUE(game.press("Canvas/SettingsScreen/Panel/CloseButton"));
    ASSERT_TRUE(game.press("Canvas/MainMenu/SettingsButton"));
    EXPECT_EQ(game.audio().playCount(kButtonClickClip), clicksBefore);

    game.restart();
    toMainMenu(game);
    ASSERT_TRUE(game.press("Canvas/MainMenu/SettingsButton"));
    ASSERT_TRUE(game.press("Canvas/SettingsScreen/Panel/CloseButton"));
    // Covers all presses since the restart, including the one that closed the offers.
    EXPECT_EQ(game.audio().playCount(kButtonClickClip), 0u);
    // The music is unaffected.
    EXPECT_GE(game.audio().playCount(kHomeMusicClip), 1u);
}

// One place in the game where back is pressed and whether the exit popup should answer.
struct BackKeyCase {
    const char* name;
    /// Brings the game from its start (offers open) to the state the back key meets.
    void (*reach)(GameHarness&);
    // True for the main menu alone among the cases.
    bool opensExit;
};

void PrintTo(const BackKeyCase& c, std::ostream* out) {
    *out << c.name;
}

class BackKey : public ::testing::TestWithParam<BackKeyCase> {};

TEST_P(BackKey, OpensTheExitConfirmationOnlyInTheMainMenu) {
    const BackKeyCase& c = GetParam();
    GameHarness game;
    c.reach(game);
    // The state must be the same afterwards in all cases: even where the popup opens, it lies over
    // the main menu without becoming a menu state of its own.
    const MenuStates before = game.menu().currentState;
    pressBack(game);
    EXPECT_EQ(game.isShown(kExitPopup), c.opensExit) << c.name;
    EXPECT_EQ(game.menu().currentState, before) << c.name;
}

// The offers case needs no steps, as the game starts there. It matters because the main menu is
// shown behind the offers, so a check on visibility alone would open the popup.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackKey,
    ::testing::Values(
        BackKeyCase{"MainMenu", [](GameHarness& game) { toMainMenu(game); }, true},
        BackKeyCase{"SpecialOffersOpen", [](GameHarness&) {}, false},
        BackKeyCase{"Settings",
                    [](GameHarness& game) {
                        toMainMenu(game);
                        ASSERT_TRUE(game.press("Canvas/MainMenu/SettingsButton"));
                    },
                    false},
        BackKeyCase{"Tutorial",
                    [](GameHarness& game) {
                        toMainMenu(game);
                        ASSERT_TRUE(game.press("Canvas/MainMenu/TutorialButton"));
                        ASSERT_TRUE(game.isShown("Canvas/TutorialScreen"));
                    },
                    false},
        BackKeyCase{"InARun", [](GameHarness& game) { ASSERT_TRUE(game.startLevel(1)); }, false}),
    ::testing::PrintToStringParamName());

TEST(MenusScene, TheExitConfirmationQuitsOrRatesThenQuitsOrCloses) {
    GameHarness game;
    std::vector<std::string> opened;
    Application& application = game.world().system<Application>();
    // Stands in for the platform's browser and records the address; returning true reports that
    // the page was opened.
    application.setUrlOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    toMainMenu(game);
    pressBack(game);
    ASSERT_TRUE(game.press(std::string(kExitPopup) + "/Panel/CloseButton"));
    EXPECT_FALSE(game.isShown(kExitPopup));
    EXPECT_FALSE(application.quitRequested());

    // The popup was closed above, so back has to open it a second time.
    pressBack(game);
    ASSERT_TRUE(game.press(std::string(kExitPopup) + "/Panel/RateUsButton"));
    // Compares the whole list, so a second opening of the page would fail as well.
    EXPECT_EQ(opened, std::vector<std::string>{game.menu().storePageUrl});
    // Without this, an empty address that was opened would satisfy the comparison above.
    EXPECT_FALSE(game.menu().storePageUrl.empty());
    EXPECT_TRUE(application.quitRequested());
}

}  // namespace
}  // namespace leap
