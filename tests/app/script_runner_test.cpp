#include <gtest/gtest.h>

#include "app/script_runner.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/audio/game_clips.hpp"
#include "platform/engine/log.hpp"
#include "support/temp_dir.hpp"

namespace leap {
namespace {

class ScriptRunnerTest : public ::testing::Test {
protected:
    AppOptions options() const {
        AppOptions result;
        result.headless = true;
        result.dataDir = dir_.path();
        return result;
    }
    test::TempDir dir_;
};

TEST_F(ScriptRunnerTest, PressingTheDemoButtonPlaysTheClickAndScreenshotsAreWritten) {
    ScriptRunner runner(options());
    const std::string shot = (dir_.path() / "demo.png").string();
    const ParsedScript script = parseScript(
        "frames 2\n"
        "expect Canvas/PlayButton interactable\n"
        "press Canvas/PlayButton\n"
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
    testing::internal::CaptureStderr();
    const int result =
        runner.run(parseScript("frames 1\nexpect Canvas/PlayButton inactive\nframes 1\n"));
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, 1);
    EXPECT_NE(printed.find("script line 2: expect Canvas/PlayButton inactive"), std::string::npos)
        << printed;
    EXPECT_NE(printed.find("expected inactive, found active"), std::string::npos) << printed;
}

TEST_F(ScriptRunnerTest, PressRefusesMissingObjectsAndChecksSavedValuesAcrossARestart) {
    ScriptRunner runner(options());
    EXPECT_EQ(runner.run(parseScript("press Canvas/Nothing\n")), 1);
    EXPECT_EQ(runner.run(parseScript("expect-pref Coins 0\n")), 1);
    {
        SqliteStore store(dir_.path());
        store.setInt("Coins", 12);
    }
    EXPECT_EQ(runner.run(parseScript("restart\nexpect-pref Coins 12\n")), 0);
}

}  // namespace
}  // namespace leap
