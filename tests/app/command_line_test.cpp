/*
 * Checks the command line at two levels: parseOptions, which turns arguments into options or an
 * error text, and runCommandLine, which acts on them and returns an exit code. A table of bad
 * argument lists goes through both. Other tests read accepted options, ask for a window where
 * there is no display, and run the prefs command on a temporary folder whose store is then opened
 * directly to see what was saved. In these cases 0 means success, 1 a command that could not do
 * its work and 2 arguments that were refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/app_options.hpp"
#include "app/command_line.hpp"
#include "platform/storage/sqlite_store.hpp"
#include "support/temp_dir.hpp"
#include "support/without_write_access.hpp"

namespace leap {
namespace {

struct BadArguments {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    std::string name;
    std::vector<std::string> arguments;
    // A piece of the expected message, matched anywhere in it; "--frames" alone is enough where
    // the exact wording does not matter.
    std::string error;
};

// GoogleTest finds this by argument type, and PrintToStringParamName builds the test names from
// it. Without it the name would come from a dump of the struct, which is not a valid test name.
void PrintTo(const BadArguments& c, std::ostream* out) {
    *out << c.name;
}

class RejectedOptions : public ::testing::TestWithParam<BadArguments> {};

// The same arguments go through both functions, so a reason from the parser must also end the
// command with 2.
TEST_P(RejectedOptions, GetAOneLineReasonAndExitCodeTwo) {
    const ParsedOptions parsed = parseOptions(GetParam().arguments);
    EXPECT_NE(parsed.error.find(GetParam().error), std::string::npos) << parsed.error;
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
    EXPECT_EQ(runCommandLine(GetParam().arguments), 2);
}

// Rows meant to fail for another reason pass --headless where its absence would itself be an
// error; ScriptInAWindow and MonkeyInAWindow leave it out because that is the error they expect.
// "nan", "inf" and "2e17" are all spellings that ordinary floating-point parsing accepts, so they
// check the range and not just the syntax.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, RejectedOptions,
    ::testing::Values(
        BadArguments{"UnknownOption", {"--bogus"}, "unknown option: --bogus"},
        BadArguments{"FramesNotANumber", {"--headless", "--frames", "ten"}, "--frames"},
        BadArguments{"NegativeFrames", {"--headless", "--frames", "-1"}, "--frames"},
        BadArguments{"SecondsWithoutValue", {"--headless", "--seconds"}, "--seconds needs a value"},
        BadArguments{"SecondsNotANumber", {"--headless", "--seconds", "nan"}, "--seconds"},
        BadArguments{"SecondsPastTheFrameCount",
                     {"--headless", "--seconds", "2e17"},
                     "--seconds needs a number of seconds from 0 to 35000000"},
        BadArguments{"EndlessSeconds", {"--headless", "--seconds", "inf"}, "--seconds"},
        BadArguments{"NegativeSeed", {"--headless", "--seed", "-3"}, "--seed"},
        BadArguments{"FramesWithSeconds",
                     {"--headless", "--frames", "1", "--seconds", "1"},
                     "cannot be used together"},
        BadArguments{"ScriptInAWindow", {"--script", "x.txt"}, "--script needs --headless"},
        BadArguments{
            "ScreenshotWithoutLength", {"--screenshot", "x.png"}, "needs --seconds or --frames"},
        BadArguments{"LevelAndInfinite",
                     {"--headless", "--level", "3", "--infinite"},
                     "cannot be used together"},
        BadArguments{"AutoplayWithoutARun", {"--headless", "--autoplay"}, "--autoplay needs"},
        BadArguments{"LevelsOfAnInfiniteRun",
                     {"--headless", "--autoplay", "--infinite", "--levels", "3"},
                     "an Infinite run is one run"},
        BadArguments{"AdsWithoutValue", {"--headless", "--ads"}, "--ads needs a value"},
        BadArguments{"AdsFillAboveOne", {"--headless", "--ads", "fill=2"}, "--ads fill="},
        BadArguments{"MonkeyWithoutActions", {"--headless", "--monkey", "0"}, "--monkey needs"},
        BadArguments{"MonkeyInAWindow", {"--monkey", "10"}, "--monkey needs --headless"},
        BadArguments{"MonkeyWithAScript",
                     {"--headless", "--monkey", "10", "--script", "x.txt"},
                     "--monkey needs --headless and goes without"},
        BadArguments{"PrefsWithoutAction", {"prefs"}, "prefs needs an action"},
        BadArguments{"UnknownPrefsOption", {"prefs", "get", "--all"}, "unknown option for prefs"}),
    ::testing::PrintToStringParamName());

/// Unsets an environment variable for one scope and puts its value back afterwards.
class UnsetVariable {
public:
    // The value is copied before unsetenv, since the pointer from getenv may not stay valid once
    // the environment changes.
    explicit UnsetVariable(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) {
            saved_ = value;
        }
        unsetenv(name);
    }
    ~UnsetVariable() {
        // A variable that was not set at the start is left unset.
        if (saved_) {
            setenv(name_, saved_->c_str(), 1);
        }
    }
    // A copy would restore the variable a second time, possibly after a later change to it.
    UnsetVariable(const UnsetVariable&) = delete;
    UnsetVariable& operator=(const UnsetVariable&) = delete;

private:
    // Not copied, so the string must outlive this object; the callers pass literals.
    const char* name_;
    // Empty means the variable was unset, which differs from a variable set to an empty string.
    std::optional<std::string> saved_;
};

TEST(CommandLine, AWindowWithoutADisplayFailsWithOneLine) {
    // SDL takes its video driver from SDL_VIDEODRIVER, so a value left there, such as a dummy
    // driver, could let a window open with no display at all. The three objects put the variables
    // back when the test ends.
    const UnsetVariable display("DISPLAY");
    const UnsetVariable wayland("WAYLAND_DISPLAY");
    const UnsetVariable driver("SDL_VIDEODRIVER");
    ::testing::internal::CaptureStderr();
    const int code = runCommandLine({"--offline", "--seconds", "1"});
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_NE(said.find("no display"), std::string::npos) << said;
    EXPECT_NE(said.find("--headless"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST(CommandLine, HeadlessOptionsAreRead) {
    const ParsedOptions parsed =
        parseOptions({"--headless", "--seconds", "40", "--seed", "7", "--data-dir", "/tmp/x"});
    // Stops here on an error, because the optional seconds and seed are dereferenced below.
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_TRUE(parsed.options.headless);
    EXPECT_DOUBLE_EQ(*parsed.options.seconds, 40.0);
    EXPECT_EQ(*parsed.options.seed, 7u);
    EXPECT_EQ(parsed.options.dataDir, "/tmp/x");
}

TEST(CommandLine, HelpAndVersionAreCommandsOfTheirOwn) {
    EXPECT_EQ(parseOptions({"-h"}).options.command, AppOptions::Command::Help);
    EXPECT_EQ(parseOptions({"--help"}).options.command, AppOptions::Command::Help);
    EXPECT_EQ(parseOptions({"--version"}).options.command, AppOptions::Command::Version);
    EXPECT_EQ(runCommandLine({"--version"}), 0);
}

TEST(CommandLine, TheAdsOptionChangesTheContentsAdNetwork) {
    // Parsed without --ads to give the baseline that the changed options are compared with.
    const ParsedOptions plain = parseOptions({"--headless"});
    ASSERT_TRUE(plain.ok()) << plain.error;
    EXPECT_FALSE(plain.options.adNetwork.neverReady);
    EXPECT_FALSE(plain.options.adNetwork.creatives.empty()) << "the content's creatives";
    // One value carries several settings split by commas, a bare flag and a name=value pair.
    // Settings it does not mention, such as the creatives, keep the content's values.
    const ParsedOptions changed = parseOptions({"--headless", "--ads", "never-ready,latency=3"});
    ASSERT_TRUE(changed.ok()) << changed.error;
    EXPECT_TRUE(changed.options.adNetwork.neverReady);
    EXPECT_FLOAT_EQ(changed.options.adNetwork.loadSeconds, 3.0f);
    EXPECT_EQ(changed.options.adNetwork.creatives.size(), plain.options.adNetwork.creatives.size());
}

class PrefsCommand : public ::testing::Test {
protected:
    int run(std::vector<std::string> arguments) {
        // Puts the folder and the command in front, so run({"get", "Coins"}) becomes --data-dir,
        // the folder, prefs, get, Coins. Calls within one test therefore share the same saved
        // data.
        arguments.insert(arguments.begin(), {"--data-dir", dir_.path().string(), "prefs"});
        return runCommandLine(arguments);
    }
    test::TempDir dir_;
};

TEST_F(PrefsCommand, NumbersAreSavedAsIntegersUnlessTextIsForced) {
    EXPECT_EQ(run({"set", "Coins", "5"}), 0);
    // Here "7" is the key; the value "true" is not a number, so it is saved as text.
    EXPECT_EQ(run({"set", "7", "true"}), 0);
    EXPECT_EQ(run({"set", "EventClosingDate", "12", "--text"}), 0);
    // 4294967296 is 2 to the power 32, too large for a 32-bit integer. It is refused, not cut down
    // or saved as text, and the last check below finds no integer under the key.
    EXPECT_EQ(run({"set", "Big", "4294967296"}), 2);

    SqliteStore store(dir_.path());
    EXPECT_EQ(store.getInt("Coins", 0), 5);
    EXPECT_EQ(store.getText("7", ""), "true");
    EXPECT_EQ(store.getText("EventClosingDate", ""), "12");
    // Text "12" is not converted when read as an integer, so the fallback of -1 comes back.
    EXPECT_EQ(store.getInt("EventClosingDate", -1), -1);
    EXPECT_EQ(store.getInt("Big", -1), -1);
}

TEST_F(PrefsCommand, GetOfAMissingKeyFailsAndDeleteRemoves) {
    EXPECT_EQ(run({"get", "Coins"}), 1);
    EXPECT_EQ(run({"set", "Coins", "9"}), 0);
    // Capturing starts after the set, so the text compared is the output of this one get.
    testing::internal::CaptureStdout();
    EXPECT_EQ(run({"get", "Coins"}), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "9\n");
    EXPECT_EQ(run({"delete", "Coins"}), 0);
    EXPECT_EQ(run({"get", "Coins"}), 1);
    // Leaving out the key is a usage error, 2, unlike a key that is not saved, 1.
    EXPECT_EQ(run({"get"}), 2);
}

// A data folder that can only be read still shows what is saved, and refuses changes.
TEST_F(PrefsCommand, ReadsAFolderThatCannotBeWritten) {
    {
        // The inner scope closes the store before the folder loses its write permission.
        SqliteStore store(dir_.path());
        store.setInt("Coins", 444);
        store.setInt("LevelNumber", 7);
    }
    namespace fs = std::filesystem;
    // Execute permission on a folder is what lets files inside it be opened; without write
    // permission none can be created or removed there.
    fs::permissions(dir_.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                     fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
    // The commands run in a child process, so failed expectations inside it reach this test only
    // through the outcome.
    const int outcome = test::runWithoutWriteAccess(dir_.path(), [&] {
        testing::internal::CaptureStdout();
        EXPECT_EQ(run({"get", "Coins"}), 0);
        EXPECT_EQ(run({"list"}), 0);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "444\nCoins = 444\nLevelNumber = 7\n");
        EXPECT_EQ(run({"set", "Coins", "5"}), 1);
        EXPECT_EQ(run({"delete", "Coins"}), 1);
    });
    // Restored before the skip and the checks, so that on either path the folder can be written
    // and removed again.
    fs::permissions(dir_.path(), fs::perms::owner_all);
    if (outcome == test::kWriteAccessNotDropped) {
        GTEST_SKIP() << "cannot run a child that reads " << dir_.path() << " without writing it";
    }
    EXPECT_EQ(outcome, 0) << "see the child's failures above";
    // Neither the set to 5 nor the delete may have touched the saved 444.
    EXPECT_EQ(SqliteStore(dir_.path()).getInt("Coins", 0), 444);
}

}  // namespace
}  // namespace leap
