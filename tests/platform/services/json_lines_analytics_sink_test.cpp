/*
 * Sends analytics events through a sink and reads back the file it writes, one JSON object per
 * line. The tests cover appending across sinks, text that needs escaping or repair, rotation to an
 * older file at a size cap, and files that cannot be opened or written. A settable clock fixes the
 * timestamp where the exact line matters. Expected text comes from the JSON library, so the sink's
 * output is held to what that library writes and can parse.
 */
#include "platform/services/json_lines_analytics_sink.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/log.hpp"
#include "platform/services/settable_clock.hpp"
#include "platform/services/system_clock.hpp"
#include "support/temp_dir.hpp"

namespace leap {
namespace {

// Each line is parsed by itself, so an event spread over two lines, or one cut short, throws and
// fails the test.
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
        // A second sink over the same file has to append; starting the file afresh would leave two
        // lines instead of three.
        JsonLinesAnalyticsSink sink(clock, dir.path() / "data");
        sink.send(kProgression);
        // The newline must be escaped or this event would take two lines. The byte 0xFF is not
        // valid UTF-8 and comes back as U+FFFD, the bytes EF BF BD.
        sink.send(AnalyticsEvent{"ad", {{"placement", "unit \"7\"\n\xff"}}});
    }

    const std::vector<nlohmann::json> lines = readLines(dir.path() / "data" / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    // 2025-01-01 is 739251 days after 0001-01-01; at 864000000000 ticks of 100 ns a day that makes
    // 638712864000000000, expected as a string and not as a number.
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"ticks":"638712864000000000","kind":"design",
                "fields":{"eventId":"ButtonClickedEvents:PauseScreen:HomeButton"}})"));
    EXPECT_EQ(lines[1]["kind"], "progression");
    EXPECT_EQ(lines[1]["fields"],
              nlohmann::json::parse(
                  R"({"status":2,"progression01":"Level_12","progression02":"Level_Progress"})"));
    EXPECT_EQ(lines[2]["kind"], "ad");
    EXPECT_EQ(lines[2]["fields"]["placement"], "unit \"7\"\n\xef\xbf\xbd");
}

struct TextCase {
    const char* name;
    std::string text;
};

// GoogleTest finds this overload by argument type and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name;
}

class AnalyticsLineText : public ::testing::TestWithParam<TextCase> {};

// Lines are built by hand; each must be byte for byte what the JSON library writes for the
// same event, broken UTF-8 included.
TEST_P(AnalyticsLineText, IsWrittenAsTheJsonLibraryWouldWriteIt) {
    test::TempDir dir;
    auto clock = std::make_shared<SettableClock>();
    clock->set(Clock::ticksFromDate(2025, 3, 4));
    const std::string text = GetParam().text;
    {
        JsonLinesAnalyticsSink sink(clock, dir.path());
        sink.send(AnalyticsEvent{
            "ad", {{"action", std::int64_t{-3}}, {text, text}, {"placement", text}}});
    }
    // The ordered variant keeps keys as inserted, while plain `json` sorts them. As the lines are
    // compared byte for byte, the sink must keep the order of the event's fields.
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    fields["action"] = -3;
    // In the case `NameGivenTwice` this key is already `placement`, so the next assignment hits
    // the same entry and the expected line names it once, although the event carries it twice.
    fields[text] = text;
    fields["placement"] = text;
    const nlohmann::ordered_json expected = {
        {"ticks", std::to_string(clock->nowTicks())}, {"kind", "ad"}, {"fields", fields}};
    std::ifstream in(dir.path() / "analytics.jsonl", std::ios::binary);
    std::string line;
    std::getline(in, line);
    // -1 keeps the dump on one line, `false` leaves multi-byte characters unescaped, and `replace`
    // writes U+FFFD for broken sequences where the default handler would throw.
    EXPECT_EQ(line,
              expected.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

// The control characters are passed with their length, 8, and the zero byte is added separately,
// since a string built from a bare literal would stop at it. The stray bytes are split into two
// literals because `\x80a` would be read as one longer hex escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, AnalyticsLineText,
    ::testing::Values(
        TextCase{"Plain", "InterstitialAd:MainMenu"}, TextCase{"Empty", ""},
        TextCase{"QuotesAndBackslashes", "a \"b\" \\ c /"},
        TextCase{"ControlCharacters", std::string("\b\f\n\r\t\x01\x1f\x7f", 8) + '\0'},
        TextCase{"MultiByteCharacters", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\xb8"},
        TextCase{"LoneAndStrayBytes",
                 "\x80"
                 "a\xff\xc0\xc1\xf5"},
        TextCase{"OverlongAndSurrogateForms", "\xe0\x80\xaf|\xed\xa0\x80|\xf0\x80\x80\x80"},
        TextCase{"PastTheLastCodePoint", "\xf4\x90\x80\x80 \xf4\x8f\xbf\xbf"},
        TextCase{"SequenceCutShortByAnother", "\xe2\x82\xc3\xa9\xf0\x9f\x90x"},
        TextCase{"SequenceCutShortByTheEnd", "ok\xf0\x9f\x90"},
        TextCase{"NameGivenTwice", "placement"}),
    [](const ::testing::TestParamInfo<TextCase>& text) { return std::string(text.param.name); });

// Keeps the lines unparsed. A file that does not exist gives an empty list, which is what the
// older file gives before the first rotation.
std::vector<std::string> rawLines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// After every event, the older file and the current one read in turn hold an unbroken run
// of whole lines ending with the latest event; the run's start moves on only when the
// current file was just started, dropping what the replaced older file held. A sink opened
// again over a file counts what the file already holds.
TEST(JsonLinesAnalyticsSink, RotatesAtTheCapKeepingEveryLineWholeInOneFile) {
    constexpr std::uintmax_t kCap = 1000;
    constexpr int kEvents = 240;
    constexpr int kOversized = 150;
    test::TempDir dir;
    const std::filesystem::path current = dir.path() / "analytics.jsonl";
    const std::filesystem::path older = dir.path() / "analytics.jsonl.1";
    auto clock = std::make_shared<SettableClock>();
    auto sink =
        std::make_unique<JsonLinesAnalyticsSink>(clock, dir.path(), "analytics.jsonl", kCap);
    std::int64_t runStart = 0;
    int rotations = 0;
    for (int i = 0; i < kEvents; ++i) {
        if (i == kEvents / 2) {
            sink = std::make_unique<JsonLinesAnalyticsSink>(clock, dir.path(), "analytics.jsonl",
                                                            kCap);
        }
        // The padding runs from 0 to 108 bytes in steps of 3, so the cap is reached at varying
        // distances from a line's end. Event 150 carries 2000 bytes and exceeds the cap by itself.
        const std::size_t padding =
            i == kOversized ? 2 * kCap : static_cast<std::size_t>(i % 37) * 3;
        sink->send(AnalyticsEvent{"design",
                                  {{"seq", std::int64_t{i}}, {"pad", std::string(padding, 'x')}}});

        // The files are read while the sink is open, so each `send` must have put its line in the
        // file by the time it returns.
        const std::vector<std::string> currentLines = rawLines(current);
        std::vector<std::string> lines = rawLines(older);
        lines.insert(lines.end(), currentLines.begin(), currentLines.end());
        ASSERT_FALSE(currentLines.empty());
        // A line longer than the cap is still written whole, so a file may exceed the cap if that
        // line is all it holds.
        EXPECT_TRUE(std::filesystem::file_size(current) <= kCap || currentLines.size() == 1) << i;
        const auto firstSeq =
            nlohmann::json::parse(lines.front())["fields"]["seq"].get<std::int64_t>();
        // Say the older file holds events 0 to 9 and the current one 10 to 19. If event 20 rotates
        // them, 10 to 19 become the older file, the first sequence number jumps from 0 to 10, and
        // the current file holds one line.
        if (firstSeq != runStart) {
            EXPECT_EQ(currentLines.size(), 1u) << "lines dropped without a rotation at " << i;
            ++rotations;
            runStart = firstSeq;
        }
        // With a run starting at 10 and event 20 just sent, 20 - 10 + 1 = 11 lines must be there.
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(i - runStart + 1)) << i;
        for (std::size_t at = 0; at < lines.size(); ++at) {
            const nlohmann::json line = nlohmann::json::parse(lines[at]);
            ASSERT_EQ(line["fields"]["seq"], runStart + static_cast<std::int64_t>(at)) << i;
        }
    }
    // The first rotation drops nothing and leaves the run's start at 0, so it is not in this
    // count.
    EXPECT_GT(rotations, 5);
    EXPECT_EQ(rawLines(current).size() + rawLines(older).size(),
              static_cast<std::size_t>(kEvents - runStart));
}

TEST(JsonLinesAnalyticsSink, UnopenableFileIsLoggedAndIgnored) {
    test::TempDir dir;
    // A directory under the file's name makes opening it for writing fail, whatever rights the
    // user has.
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
    // Folder and name join to `/dev/full`, a Linux device that opens normally but fails writes as
    // if the disk were full. Two events are sent, so a message for each failure would give 2.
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
