/*
 * Exercises HouseAdNetwork, an ad network that answers from its settings, and applyAdsOption,
 * which changes those settings from a text. The tests drive time by hand: initialize and load
 * return pending results, and update with a later time completes them. A result is completed when
 * it is either done or faulted, so the tests check which of the two it became. Loads are expected
 * to succeed only after a start that reported ready.
 */
#include "platform/services/house_ad_network.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace leap {
namespace {

// Two creatives, so that a third load shows whether they repeat from the first.
HouseAdSettings settings(float initializeSeconds = 0.5f, float loadSeconds = 1.0f) {
    HouseAdSettings made;
    made.initializeSeconds = initializeSeconds;
    made.loadSeconds = loadSeconds;
    made.advertiser = "Leapling";
    made.adChoicesArt = "i";
    made.creatives = {{"First", "GO", "red happy", "store", "bg_basic"},
                      {"Second", "SEE", "coins bag", "chrachterBtn", "bg_snow"}};
    return made;
}

/// Starts `network` at real time `at` and answers it at once.
void start(HouseAdNetwork& network, double& at) {
    const auto started = network.initialize();
    // Moves the caller's clock as well, so its later updates carry on from the moment the network
    // started.
    at += static_cast<double>(network.settings().initializeSeconds);
    network.update(at);
    ASSERT_TRUE(started.isDone());
}

// With two not-ready reports set, attempts 1 and 2 complete but say not ready, and attempt 3 is
// ready. A network that is not ready still answers; it does not fault.
TEST(HouseAdNetwork, StartsAfterItsDelayAndAnswersNotReadyAsOftenAsSet) {
    HouseAdSettings slow = settings(0.75f);
    slow.notReadyReports = 2;
    HouseAdNetwork network(slow);
    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE(attempt);
        const double askedAt = attempt * 10.0;
        // Sets the network's time before asking, so the delay runs from askedAt: in the first
        // attempt 10.74 is too early and 10.75 is enough.
        network.update(askedAt);
        const auto started = network.initialize();
        network.update(askedAt + 0.74);
        EXPECT_FALSE(started.isCompleted());
        network.update(askedAt + 0.75);
        ASSERT_TRUE(started.isDone());
        ASSERT_EQ(started.result().size(), 1u);
        const AdapterStatus& status = started.result().front();
        EXPECT_EQ(status.name, "house");
        EXPECT_EQ(status.ready, attempt == 3);
        EXPECT_EQ(network.isReady(), attempt == 3);
        // A description comes only with a not-ready status.
        EXPECT_EQ(status.description.empty(), attempt == 3);
    }
}

TEST(HouseAdNetwork, ANetworkThatIsNeverReadyFillsNothing) {
    HouseAdSettings never = settings();
    never.neverReady = true;
    HouseAdNetwork network(never);
    double now = 0.0;
    // Asks several times, because a network that is merely slow would become ready after its set
    // number of reports.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const auto started = network.initialize();
        now += 1.0;
        network.update(now);
        ASSERT_TRUE(started.isDone());
        EXPECT_FALSE(started.result().front().ready);
    }
    const auto load = network.load(AdFormat::Rewarded, "unit");
    network.update(now + 1.0);
    // A load before a successful start does not stay pending: it faults with the not-started
    // error.
    ASSERT_TRUE(load.isFaulted());
    EXPECT_EQ(load.error(), HouseAdNetwork::kNotStartedError);
}

TEST(HouseAdNetwork, LoadsArriveAfterTheirLatencyWithTheCreativesInTurn) {
    HouseAdNetwork network(settings(0.5f, 2.0f));
    double now = 0.0;
    start(network, now);
    std::vector<std::string> headlines;
    for (int load = 0; load < 3; ++load) {
        const auto ad = network.load(AdFormat::Interstitial, "interstitial-1");
        // Just short of the 2 second latency, so nothing may have arrived yet. The clock itself
        // then moves by the full 2 seconds, and the next load counts from there.
        network.update(now + 1.99);
        EXPECT_FALSE(ad.isCompleted());
        now += 2.0;
        network.update(now);
        ASSERT_TRUE(ad.isDone());
        const AdCreative& creative = ad.result();
        EXPECT_EQ(creative.format, AdFormat::Interstitial);
        EXPECT_EQ(creative.unitId, "interstitial-1");
        EXPECT_EQ(creative.advertiser, "Leapling");
        EXPECT_EQ(creative.adChoices, "i");
        headlines.push_back(creative.headline);
    }
    EXPECT_EQ(headlines, (std::vector<std::string>{"First", "Second", "First"}));
    const auto banner = network.load(AdFormat::Banner, "banner");
    network.update(now + 2.0);
    ASSERT_TRUE(banner.isDone());
    // After three interstitials that format's next creative would be Second. The banner still gets
    // First, so each format keeps its own place in the list.
    EXPECT_EQ(banner.result().headline, "First") << "each format goes through every creative";
    EXPECT_EQ(banner.result().icon, "store");
    EXPECT_EQ(banner.result().backdrop, "bg_basic");
}

struct FillCase {
    const char* name;
    float fillRate;
    bool loadsFail;
    /// Of eight loads in a row: '+' filled, '-' no fill, 'x' a network error.
    const char* answers;
};

void PrintTo(const FillCase& c, std::ostream* out) {
    *out << c.name;
}

class HouseAdFill : public ::testing::TestWithParam<FillCase> {};

// Runs eight loads and writes one character for each answer, so a case shows the order of the
// fills and not just their number.
TEST_P(HouseAdFill, FillsItsShareOfTheLoadsSpreadEvenly) {
    // With both delays at 0, an update at the unchanged time is enough to complete the start and
    // each load.
    HouseAdSettings set = settings(0.0f, 0.0f);
    set.fillRate = GetParam().fillRate;
    set.loadsFail = GetParam().loadsFail;
    HouseAdNetwork network(set);
    double now = 0.0;
    start(network, now);
    std::string answers;
    for (int load = 0; load < 8; ++load) {
        const auto ad = network.load(AdFormat::Native, "native");
        network.update(now);
        ASSERT_TRUE(ad.isCompleted());
        if (ad.isDone()) {
            answers += '+';
        } else {
            // Any error other than no fill becomes an x, so the failing case also checks below
            // that it is exactly the network error.
            answers += ad.error() == HouseAdNetwork::kNoFillError ? '-' : 'x';
            if (GetParam().loadsFail) {
                EXPECT_EQ(ad.error(), HouseAdNetwork::kNetworkError);
            }
        }
    }
    EXPECT_EQ(answers, GetParam().answers);
}

// After n loads, n times the rate, rounded down, have been filled: at 0.25 that is 1 after the
// fourth load and 2 after the eighth. LoadsFail keeps a full rate, so its errors come from the
// flag alone.
INSTANTIATE_TEST_SUITE_P(Rates, HouseAdFill,
                         ::testing::Values(FillCase{"Full", 1.0f, false, "++++++++"},
                                           FillCase{"Half", 0.5f, false, "-+-+-+-+"},
                                           FillCase{"Quarter", 0.25f, false, "---+---+"},
                                           FillCase{"None", 0.0f, false, "--------"},
                                           FillCase{"LoadsFail", 1.0f, true, "xxxxxxxx"}),
                         [](const ::testing::TestParamInfo<FillCase>& fill) {
                             return std::string(fill.param.name);
                         });

struct AdsOptionCase {
    const char* name;
    const char* option;
    /// Empty when the option is taken.
    const char* error;
};

void PrintTo(const AdsOptionCase& c, std::ostream* out) {
    *out << c.name;
}

class AdsOption : public ::testing::TestWithParam<AdsOptionCase> {};

// Compares only the returned message; the values an option sets are checked in SetsWhatItNames.
TEST_P(AdsOption, ChangesOnlyWhatItNamesOrSaysWhatIsWrong) {
    HouseAdSettings set = settings();
    EXPECT_EQ(applyAdsOption(GetParam().option, set), GetParam().error);
}

// An empty option has its own message, but the empty item after a trailing comma is reported as an
// unknown one. Numbers are refused both when out of range, as 1.5 for a share, and when they are
// not numbers, as two.
INSTANTIATE_TEST_SUITE_P(
    Texts, AdsOption,
    ::testing::Values(
        AdsOptionCase{"Modes", "never-ready,fail-loads,no-fill", ""},
        AdsOptionCase{"Settings", "init=2,not-ready=3,latency=0.5,fill=0.25", ""},
        AdsOptionCase{"Empty", "", "--ads needs at least one item"},
        AdsOptionCase{"UnknownItem", "sometimes",
                      "--ads does not know \"sometimes\"; use never-ready, fail-loads, no-fill, "
                      "init=S, not-ready=N, latency=S or fill=R"},
        AdsOptionCase{"FillAboveOne", "fill=1.5", "--ads fill= needs a share from 0 to 1"},
        AdsOptionCase{"NegativeLatency", "latency=-1",
                      "--ads latency= needs seconds from 0 to 600"},
        AdsOptionCase{"NotReadyNotAWholeNumber", "not-ready=two",
                      "--ads not-ready= needs a whole number from 0 to 100"},
        AdsOptionCase{"TrailingComma", "no-fill,",
                      "--ads does not know \"\"; use never-ready, fail-loads, no-fill, init=S, "
                      "not-ready=N, latency=S or fill=R"}),
    [](const ::testing::TestParamInfo<AdsOptionCase>& option) {
        // These become part of the test names, so they must be unique and free of spaces and
        // punctuation.
        return std::string(option.param.name);
    });

TEST(AdsOption, SetsWhatItNames) {
    HouseAdSettings set = settings();
    ASSERT_EQ(applyAdsOption("init=2,not-ready=3,latency=0.5,fill=0.25,fail-loads", set), "");
    EXPECT_FLOAT_EQ(set.initializeSeconds, 2.0f);
    EXPECT_EQ(set.notReadyReports, 3);
    EXPECT_FLOAT_EQ(set.loadSeconds, 0.5f);
    EXPECT_FLOAT_EQ(set.fillRate, 0.25f);
    EXPECT_TRUE(set.loadsFail);
    // Not named in the option, so it keeps its earlier value.
    EXPECT_FALSE(set.neverReady);
    // Applied to the same settings, so no-fill has to replace the 0.25 set above with 0.
    ASSERT_EQ(applyAdsOption("never-ready,no-fill", set), "");
    EXPECT_TRUE(set.neverReady);
    EXPECT_FLOAT_EQ(set.fillRate, 0.0f);
}

}  // namespace
}  // namespace leap
