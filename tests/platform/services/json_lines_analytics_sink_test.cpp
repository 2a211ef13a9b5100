#include "platform/services/json_lines_analytics_sink.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/log.hpp"
#include "platform/services/settable_clock.hpp"
#include "platform/services/system_clock.hpp"
#include "support/temp_dir.hpp"

namespace leap {
namespace {

std::vector<nlohmann::json> readLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

const AnalyticsEvent kDesign{"design", {{"eventId", "ButtonClickedEvents:PauseScreen:HomeButton"}}};
const AnalyticsEvent kProgression{"progression",
                                  {{"status", std::int64_t{2}},
                                   {"progression01", "Level_12"},
                                   {"progression02", "Level_Progress"}}};

TEST(JsonLinesAnalyticsSink, AppendsOneParseableLinePerEventInOrder) {
    test::TempDir dir;
    auto clock = std::make_shared<SettableClock>();
    clock->set(Clock::ticksFromDate(2025, 1, 1));
    {
        JsonLinesAnalyticsSink sink(clock, dir.path() / "data");
        sink.send(kDesign);
    }
    {
        JsonLinesAnalyticsSink sink(clock, dir.path() / "data");
        sink.send(kProgression);
        sink.send(AnalyticsEvent{"ad", {{"placement", "unit \"7\"\n\xff"}}});
    }

    const std::vector<nlohmann::json> lines = readLines(dir.path() / "data" / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"ticks":"638712864000000000","kind":"design",
                "fields":{"eventId":"ButtonClickedEvents:PauseScreen:HomeButton"}})"));
    EXPECT_EQ(lines[1]["kind"], "progression");
    EXPECT_EQ(lines[1]["fields"],
              nlohmann::json::parse(
                  R"({"status":2,"progression01":"Level_12","progression02":"Level_Progress"})"));
    EXPECT_EQ(lines[2]["kind"], "ad");
    EXPECT_EQ(lines[2]["fields"]["placement"], "unit \"7\"\n\xef\xbf\xbd");
}

TEST(JsonLinesAnalyticsSink, UnopenableFileIsLoggedAndIgnored) {
    test::TempDir dir;
    std::filesystem::create_directory(dir.path() / "analytics.jsonl");
    LogCapture log;
    JsonLinesAnalyticsSink sink(std::make_shared<SystemClock>(), dir.path());
    sink.send(kDesign);
    EXPECT_TRUE(log.contains("analytics: ", LogLevel::Error));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "analytics.jsonl"));
}

TEST(JsonLinesAnalyticsSink, WriteFailureIsLoggedOnce) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "needs /dev/full";
    }
    LogCapture log;
    JsonLinesAnalyticsSink sink(std::make_shared<SystemClock>(), "/dev", "full");
    sink.send(kDesign);
    sink.send(kProgression);
    int errors = 0;
    for (const LogLine& line : log.lines()) {
        errors += line.text.starts_with("analytics: cannot write") ? 1 : 0;
    }
    EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace leap
