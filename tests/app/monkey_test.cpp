/*
 * Runs the monkey through the command line and reads its report from standard error. One run must
 * finish cleanly with code 0; the other is made to fail and must give code 1 with the actions that
 * led there.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/command_line.hpp"
#include "support/temp_dir.hpp"

namespace leap {
namespace {

TEST(Monkey, PlaysItsActionsOnFreshDataAndReportsWhatItDid) {
    ::testing::internal::CaptureStderr();
    const int code = runCommandLine({"--headless", "--monkey", "400", "--seed", "3"});
    const std::string report = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0) << report;
    EXPECT_NE(report.find("monkey: 400 actions in "), std::string::npos) << report;
    EXPECT_NE(report.find(" presses"), std::string::npos) << report;
    EXPECT_NE(report.find(" restarts"), std::string::npos) << report;
}

TEST(Monkey, AnErrorLoggedIsAFaultWithTheLastActions) {
    // A data directory that is a file: the store cannot be opened and says so.
    const test::TempDir dir;
    const std::string notADirectory = (dir.path() / "file").string();
    // The temporary stream closes at the end of this statement, so the file exists before the
    // command tries to use it as a directory.
    std::ofstream(notADirectory) << "x";
    ::testing::internal::CaptureStderr();
    const int code = runCommandLine(
        {"--headless", "--monkey", "50", "--seed", "1", "--data-dir", notADirectory});
    const std::string report = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1) << report;
    // The store's error counts against the first action, so the list of last actions begins with
    // number 1.
    EXPECT_NE(report.find("monkey: fault at action 1 of 50"), std::string::npos) << report;
    EXPECT_NE(report.find("store: "), std::string::npos) << report;
    EXPECT_NE(report.find("the last actions:\n    1: "), std::string::npos) << report;
}

}  // namespace
}  // namespace leap
