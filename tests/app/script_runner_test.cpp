/*
 * Runs short text scripts against a headless game and checks the return value, the printed text,
 * the click count and the saved data. Each script goes through parseScript and then run(), which
 * gives 0 for the scripts that pass and 1 for a failed check or a refused press. One runner can
 * take several scripts in turn, also after a failed one. The fixture owns the data directory, so
 * values saved there are still found after a restart command.
 */
#include <gtest/gtest.h>

#include "app/script_runner.hpp"
#include "core/services.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/audio/game_clips.hpp"
#include "support/temp_dir.hpp"

namespace leap {
namespace {

class ScriptRunnerTest : public ::testing::Test {
protected:
    /// A headless game started on Classic level 3, past its tutorial.
    AppOptions options() const {
        AppOptions result;
        result.headless = true;
        result.dataDir = dir_.path();
        result.level = 3;
        return result;
    }
    test::TempDir dir_;
};

TEST_F(ScriptRunnerTest, PressingAButtonPlaysTheClickAndScreenshotsAreWritten) {
    ScriptRunner runner(options());
    const std::string shot = (dir_.path() / "pause.png").string();
    const ParsedScript script = parseScript(
        "frames 2\n"
        "expect Canvas/GamePlayScreen/PauseButton interactable\n"
        "press Canvas/GamePlayScreen/PauseButton\n"
        "expect Canvas/PauseScreen active\n"
        "screenshot " +
        shot + "\n");
    ASSERT_TRUE(script.ok()) << script.error;
    EXPECT_EQ(runner.run(script), 0);
    const HeadlessAudioDevice* audio = runner.session().world().system<AudioSystem>().headless();
    EXPECT_EQ(audio->playCount(kButtonClickClip), 1u);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_F(ScriptRunnerTest, AFailedCheckNamesTheLineAndWhatWasFound) {
    ScriptRunner runner(options());
    // Capturing has to begin before run(), because the message is printed while the script runs.
    testing::internal::CaptureStderr();
    const int result = runner.run(
        parseScript("frames 1\nexpect Canvas/GamePlayScreen/PauseButton inactive\nframes 1\n"));
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, 1);
    EXPECT_NE(printed.find("script line 2: expect Canvas/GamePlayScreen/PauseButton inactive"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("expected inactive, found active"), std::string::npos) << printed;
}

TEST_F(ScriptRunnerTest, PressRefusesMissingObjectsAndChecksSavedValuesAcrossARestart) {
    ScriptRunner runner(options());
    EXPECT_EQ(runner.run(parseScript("press Canvas/Nothing\n")), 1);
    // Expecting 0 must fail in this fresh data directory, so a value that is not saved does not
    // pass as its default.
    EXPECT_EQ(runner.run(parseScript("expect-pref Coins 0\n")), 1);
    {
        // A separate store on the same directory writes the value, and the block ends it before
        // the runner restarts and reads 12.
        SqliteStore store(dir_.path());
        store.setInt("Coins", 12);
    }
    EXPECT_EQ(runner.run(parseScript("restart\nexpect-pref Coins 12\n")), 0);
}

TEST_F(ScriptRunnerTest, SetPrefSavesNumbersAsNumbersAndTheRestAsTextAcrossARestart) {
    ScriptRunner runner(options());
    EXPECT_EQ(runner.run(parseScript("set-pref Coins 600\nset-pref 3 true\nrestart\n"
                                     "expect-pref Coins 600\nexpect-pref 3 true\n")),
              0);
    EXPECT_EQ(runner.run(parseScript("expect-text Canvas/MainMenu/CoinBar/CoinsText \"600\"\n")),
              0);
}

TEST_F(ScriptRunnerTest, TheClockMovesOnAndStaysMovedOverARestart) {
    ScriptRunner runner(options());
    // Looks the clock up on each call, so no reference is held across the restart.
    const auto now = [&runner] {
        return runner.session().world().system<Services>().clock().nowTicks();
    };
    const std::uint64_t before = now();
    ASSERT_EQ(runner.run(parseScript("clock +7d\n")), 0);
    const std::uint64_t week = 7ULL * 86'400 * Clock::kTicksPerSecond;
    EXPECT_GE(now(), before + week);
    // Time may pass between the two readings, so up to a minute is allowed on top of the week.
    EXPECT_LT(now(), before + week + 60 * Clock::kTicksPerSecond);
    const std::uint64_t moved = now();
    ASSERT_EQ(runner.run(parseScript("restart\nclock +3h\n")), 0);
    // Exact, without the minute allowed above: the restart must neither lose the week nor add to
    // the 3 * 3600 = 10800 seconds.
    EXPECT_EQ(now(), moved + 3ULL * 3600 * Clock::kTicksPerSecond);
}

}  // namespace
}  // namespace leap
