/*
 * Plays one scripted session for two players, first one after the other and then on two threads at
 * once, and compares what the games saved. A session returns its results by value and each thread
 * writes only its own slot, so the test's threads meet only at the latch. Anything the games
 * shared behind the scenes would show as a difference from the run alone.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "core/pref_keys.hpp"
#include "core/tick_text.hpp"
#include "platform/services/clock.hpp"
#include "platform/storage/key_value_store.hpp"
#include "support/game_harness.hpp"

namespace leap {
namespace {

using test::GameHarness;

// Sizes the arrays, the thread loop and the latch together; a latch expecting more arrivals than
// there are threads would never open.
constexpr int kGames = 2;
constexpr const char* kCollect = "Canvas/DailyRewardsScreen/InsidePanel/CollectButton";
constexpr const char* kLevelComplete = "Canvas/LevelCompleteScreen";

/// What one player brings to a game: its seed, its device's date and the coins it had.
struct Player {
    std::uint32_t seed;
    std::uint64_t now;
    std::int32_t coins;
};

// Seed, date and coins all differ, so a value leaking from one game to the other changes a result.
const std::array<Player, kGames> kPlayers = {{
    {11, Clock::ticksFromDate(2025, 3, 1, 8, 15), 100},
    {29, Clock::ticksFromDate(2026, 7, 15, 21, 40), 7000},
}};

/// What a game left behind: its saved data and what its screens and clock said.
struct Outcome {
    std::vector<StoreEntry> saved;
    std::uint64_t clockAtEnd = 0;
    bool completedLevel = false;
};

/// A session as a player plays it: the daily reward collected from the main menu, then level
/// one from its lesson to the level-complete screen by taps, and Next.
Outcome play(const Player& player) {
    GameHarness game{[&player] {
        GameHarness::Options options = GameHarness::startedLater();
        options.seed = player.seed;
        return options;
    }()};
    // The date and coins are set on the built but unstarted game, so that it starts with them
    // already in place.
    game.clock.set(player.now);
    game.store.setInt(keys::kCoins, player.coins);
    game.start();
    // EXPECT is used throughout because the ASSERT macros need a function that returns void.
    EXPECT_TRUE(game.closeSpecialOffers());
    EXPECT_TRUE(game.press("Canvas/MainMenu/DailyRewardsButton"));
    EXPECT_TRUE(game.press(kCollect));
    EXPECT_TRUE(game.gameSeconds(1.1));
    EXPECT_TRUE(game.press("Canvas/DailyRewardsScreen/RewardGivenPanel/Panel/OkButton"));

    EXPECT_TRUE(game.startLevel(1));
    EXPECT_TRUE(game.press("Canvas/GamePlayScreen/Tutorial1/TapToPlay"));
    // A session that stalls ends after 20 jumps or one wait of 600 frames, and then reports the
    // level as not completed.
    for (int jumps = 0; jumps < 20 && !game.isShown(kLevelComplete); ++jumps) {
        const bool ready = game.frameUntil(
            [&game] {
                // The level-complete screen also ends the wait; otherwise the jump that finishes
                // the level would be followed by a full 600 frames of waiting.
                const bool standing = game.player() != nullptr && game.player()->isGrounded;
                return (standing && game.hud().stopingSliderForTutorial) ||
                       game.isShown(kLevelComplete);
            },
            600);
        if (!ready || game.isShown(kLevelComplete)) {
            break;
        }
        EXPECT_TRUE(game.tapToJump());
        game.frames(5);
    }
    game.frames(10);
    Outcome outcome;
    outcome.completedLevel = game.isShown(kLevelComplete);
    EXPECT_TRUE(game.press("Canvas/LevelCompleteScreen/Panel/NextButton"));
    game.frames(10);
    // The entries are read after Next, so they include whatever pressing it saves.
    outcome.saved = game.store.entries();
    outcome.clockAtEnd = game.services().clock().nowTicks();
    return outcome;
}

int savedInt(const Outcome& outcome, std::string_view key) {
    for (const StoreEntry& entry : outcome.saved) {
        if (entry.key == key) {
            return entry.intValue;
        }
    }
    // An absent key gives -1, which fails both the level and the coin checks.
    return -1;
}

std::string savedText(const Outcome& outcome, std::string_view key) {
    for (const StoreEntry& entry : outcome.saved) {
        if (entry.key == key) {
            return entry.textValue;
        }
    }
    return "<absent>";
}

TEST(TwoGames, OnTwoThreadsAtOnceEachKeepsOnlyItsOwnProgressAndClock) {
    std::array<Outcome, kGames> alone;
    for (std::size_t index = 0; index < kGames; ++index) {
        alone[index] = play(kPlayers[index]);
    }

    std::array<Outcome, kGames> together;
    std::latch started(kGames);
    std::vector<std::thread> threads;
    for (std::size_t index = 0; index < kGames; ++index) {
        // The index is captured by value because the loop goes on changing it; the latch and the
        // results outlive the threads, which are joined below.
        threads.emplace_back([&started, &together, index] {
            started.arrive_and_wait();
            together[index] = play(kPlayers[index]);
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }

    for (std::size_t index = 0; index < kGames; ++index) {
        SCOPED_TRACE("game " + std::to_string(index));
        const Outcome& outcome = together[index];
        EXPECT_TRUE(outcome.completedLevel);
        EXPECT_EQ(outcome.clockAtEnd, kPlayers[index].now) << "each game reads its own clock";
        EXPECT_EQ(savedText(outcome, keys::kLastTimeClicked), tickText(kPlayers[index].now));
        EXPECT_EQ(savedInt(outcome, keys::kLevelNumber), 2);
        // A lower bound: at least 400 for the first player and 7300 for the second.
        EXPECT_GE(savedInt(outcome, keys::kCoins), kPlayers[index].coins + 200 + 100)
            << "its own coins, the daily reward's and the level's";
        EXPECT_EQ(outcome.saved, alone[index].saved)
            << "a game beside another saves exactly what it saves alone";
    }
    EXPECT_NE(savedInt(together[0], keys::kCoins), savedInt(together[1], keys::kCoins));
}

}  // namespace
}  // namespace leap
