/*
 * Checks that ad switches stored in the online service reach the matching fields of the device's
 * manager, and that screens obey them. A test writes a switch with an admin command, has the
 * device refresh, lets two frames pass for the answers and then reads the fields. A write alone
 * changes nothing on the device: the field moves at the next refresh, which the last test leaves
 * to the game's own screen changes. The table of paths and fields drives the first test, which
 * also pins the order of the reads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cloud_manager.hpp"
#include "menus/menu_handler.hpp"
#include "online/cloud_game.hpp"
#include "scenes/content.hpp"

namespace leap::test {
namespace {

class RemoteAdSwitches : public CloudGameTest {
protected:
    // Changes the service only; the device keeps its old field until it refreshes. The kind is
    // appended as a fifth argument when one is given, so "1" can be stored plainly or as "--text",
    // which the tests use to tell a value from its type.
    void setSwitch(const std::string& path, const std::string& value,
                   const std::string& kind = "") {
        std::vector<std::string> arguments{"switch", "set", path, value};
        if (!kind.empty()) {
            arguments.push_back(kind);
        }
        admin(arguments);
    }
    /// Refreshes the switches and waits for the answers.
    static void refresh(CloudDevice& device) {
        // The answers come in during the frames after this call, so the fields are to be read only
        // once both frames have run.
        device.manager().updateAdBooleans();
        device.game.frames(2);
    }
};

/// A switch's place in the service and the field it sets, in the order of the refresh.
struct SwitchRow {
    const char* path;
    // A pointer to member rather than to a bool: it is applied to a manager with .*, so one
    // constant table serves every device and two rows can be compared by the field they name.
    bool CloudManager::*field;
};

// Eight interstitial rows, then thirteen native ones, 21 in all. The position counts: row i must
// be the i-th read of a refresh, so a new switch belongs at its place in that order.
const SwitchRow kSwitches[] = {
    {"InterstitialAdBooleans/InterstitialAd_AutoAtEnd_SplashScreen",
     &CloudManager::canPlayAd_AutoAtEnd_SplashScreen},
    // The play button's switch goes by the environment selection screen, where it sits.
    {"InterstitialAdBooleans/InterstitialAd_PlayButton_EnvironmentSelectionScreen",
     &CloudManager::canPlayAd_PlayButton_MainMenuScreen},
    {"InterstitialAdBooleans/InterstitialAd_HomeButton_PauseScreen",
     &CloudManager::canPlayAd_HomeButton_PauseScreen},
    {"InterstitialAdBooleans/InterstitialAd_HomeButton_LevelCompleteScreen",
     &CloudManager::canPlayAd_HomeButton_LevelCompleteScreen},
    {"InterstitialAdBooleans/InterstitialAd_HomeButton_LevelFailScreen",
     &CloudManager::canPlayAd_HomeButton_LevelFailScreen},
    {"InterstitialAdBooleans/InterstitialAd_NextLevelButton_LevelCompleteScreen",
     &CloudManager::canPlayAd_NextLevelButton_LevelCompleteScreen},
    {"InterstitialAdBooleans/InterstitialAd_RestartButton_LevelFailScreen",
     &CloudManager::canPlayAd_RestartButton_LevelFailScreen},
    {"InterstitialAdBooleans/InterstitialAd_RestartButton_PauseScreen",
     &CloudManager::canPlayAd_RestartButton_PauseScreen},
    {"NativeAdBooleans/NativeAd_SplashScreen", &CloudManager::canPlayNativeAd_SplashScreen},
    {"NativeAdBooleans/NativeAd_MainMenuScreen", &CloudManager::canPlayNativeAd_MainMenuScreen},
    {"NativeAdBooleans/NativeAd_ShopScreen", &CloudManager::canPlayNativeAd_ShopScreen},
    {"NativeAdBooleans/NativeAd_SettingsScreen", &CloudManager::canPlayNativeAd_SettingsScreen},
    {"NativeAdBooleans/NativeAd_PowerupsScreen", &CloudManager::canPlayNativeAd_PowerupsScreen},
    {"NativeAdBooleans/NativeAd_CharacterSelectionScreen",
     &CloudManager::canPlayNativeAd_CharacterSelectionScreen},
    {"NativeAdBooleans/NativeAd_EnvironmentSelectionScreen",
     &CloudManager::canPlayNativeAd_EnvironmentSelectionScreen},
    {"NativeAdBooleans/NativeAd_DailyRewardsScreen",
     &CloudManager::canPlayNativeAd_DailyRewardScreen},
    {"NativeAdBooleans/NativeAd_LoadingScreen", &CloudManager::canPlayNativeAd_LoadingScreen},
    {"NativeAdBooleans/NativeAd_PauseScreen", &CloudManager::canPlayNativeAd_PauseScreen},
    {"NativeAdBooleans/NativeAd_LevelCompleteScreen",
     &CloudManager::canPlayNativeAd_LevelCompleteScreen},
    {"NativeAdBooleans/NativeAd_LevelFailScreen", &CloudManager::canPlayNativeAd_LevelFailScreen},
    {"NativeAdBooleans/NativeAd_ExitConfirmationScreen",
     &CloudManager::canPlayNativeAd_ExitConfirmationScreen},
};

TEST_P(RemoteAdSwitches, EachSwitchIsOffUntilItsFirstReadThenFollowsItsOwnKey) {
    CloudDevice device(address());
    device.game.start();
    FirebaseManager& cloud = device.manager();
    // No frame has run since the start, so these are the fields' starting values and not answers
    // from the service.
    for (const SwitchRow& row : kSwitches) {
        EXPECT_FALSE(cloud.*row.field) << row.path << " before the first read";
    }
    device.game.frames(2);
    std::vector<std::string> reads;
    for (const std::string& line : device.requests().requestsStartingWith("GET ")) {
        // The cap keeps the reads of the first refresh and drops later ones. It is the table's row
        // count written out, so it has to grow with the table, or the size check below fails.
        if (line.find("AdBooleans/") != std::string::npos && reads.size() < 21) {
            reads.push_back(line);
        }
    }
    ASSERT_EQ(reads.size(), std::size(kSwitches));
    for (std::size_t i = 0; i < reads.size(); ++i) {
        EXPECT_EQ(reads[i], std::string("GET ") + kSwitches[i].path) << "read " << i;
    }

    // One switch on at a time: it turns on its own field and no other.
    for (const SwitchRow& on : kSwitches) {
        SCOPED_TRACE(on.path);
        setSwitch(on.path, "1");
        refresh(device);
        for (const SwitchRow& row : kSwitches) {
            // Comparing the member pointers gives the expected value: with the shop's switch on,
            // its own row must be true and the other 20 false.
            EXPECT_EQ(cloud.*row.field, row.field == on.field) << row.path;
        }
        // The next round's refresh brings this 0 to the device along with the next switch's 1, so
        // one switch is on at a time.
        setSwitch(on.path, "0");
    }
}

TEST_P(RemoteAdSwitches, OneTurnsASwitchOnZeroOffAndAnythingElseLeavesIt) {
    const std::string path = "NativeAdBooleans/NativeAd_ShopScreen";
    CloudDevice device(address());
    device.launch();
    bool& on = device.manager().canPlayNativeAd_ShopScreen;
    struct Step {
        const char* stored;
        const char* kind;
        bool after;
    };
    // The order matters, since each step starts from the field the last one left. The plain 2
    // comes after a 1 and must leave it on; the boolean true is tried once while off and once
    // while on, and changes neither. Text "1" and "0" work like the numbers.
    const Step steps[] = {
        {"1", "", true},           {"2", "", true},        {"0", "", false},
        {"true", "--bool", false}, {"1", "--text", true},  {"true", "--bool", true},
        {"-1", "", true},          {"on", "--text", true}, {"0", "--text", false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.stored) + " " + step.kind);
        setSwitch(path, step.stored, step.kind);
        refresh(device);
        EXPECT_EQ(on, step.after);
    }
}

TEST_P(RemoteAdSwitches, AScreensSwitchDecidesItsVariantFromTheNextShowingOn) {
    auto options = GameHarness::withHouseAds(std::nullopt, GameHarness::Opening::Splash);
    options.startNow = false;
    setSwitch("NativeAdBooleans/NativeAd_DailyRewardsScreen", "1");
    CloudDevice device(address(), std::move(options));
    device.launch();
    GameHarness& game = device.game;
    ASSERT_TRUE(game.frameUntil([&game] { return game.services().ads().nativeLoaded; }, 3000));
    game.closeSpecialOffers();
    EXPECT_TRUE(game.isShown("Canvas/MainMenu"));

    ASSERT_TRUE(game.press("Canvas/MainMenu/DailyRewardsButton"));
    EXPECT_TRUE(game.isShown("Canvas/DailyRewardsScreen/PopupWithNativeAd"));
    // Turned off now, it reads off from the next screen's refresh on.
    setSwitch("NativeAdBooleans/NativeAd_DailyRewardsScreen", "0");
    // Both switches have changed in the service, but the menu opened by the next press still uses
    // the fields read earlier and shows its plain variant. Its refresh then takes in both changes,
    // which show at the next openings: daily rewards without an ad, the main menu with one.
    setSwitch("NativeAdBooleans/NativeAd_MainMenuScreen", "1");
    ASSERT_TRUE(game.press("Canvas/DailyRewardsScreen/InsidePanel/CloseButton"));
    game.frames(2);
    EXPECT_TRUE(game.isShown("Canvas/MainMenu")) << "the main menu was shown before the refresh";
    // With an ad loaded, the plain popup below is down to the switch and not to a missing ad.
    ASSERT_TRUE(game.frameUntil([&game] { return game.services().ads().nativeLoaded; }, 3000));
    ASSERT_TRUE(game.press("Canvas/MainMenu/DailyRewardsButton"));
    EXPECT_TRUE(game.isShown("Canvas/DailyRewardsScreen/PopupWithoutNativeAd"));
    EXPECT_FALSE(game.isShown("Canvas/DailyRewardsScreen/PopupWithNativeAd"));
    ASSERT_TRUE(game.press("Canvas/DailyRewardsScreen/InsidePanel/CloseButton"));
    EXPECT_TRUE(game.isShown("Canvas/MainMenuWithNativeAd"));
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Stores, RemoteAdSwitches, kCloudStores, cloudStoreName);

}  // namespace leap::test
