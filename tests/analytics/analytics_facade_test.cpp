/*
 * Sends design, progression and ad events through the report functions and compares what a
 * recording sink received with literal strings and codes. The fixture's tests reach that sink
 * through the Services system of a world that borrows it, while one test leaves the sink out and
 * reads the log instead. The remaining tests need no world: they check the shape of the design
 * identifiers and the text built from a level number.
 */
#include "analytics/analytics_facade.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "analytics/analytics_events.hpp"
#include "core/services.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/services/recording_analytics_sink.hpp"
#include "support/borrowed.hpp"
#include "support/services_world.hpp"

namespace leap {
namespace {

class AnalyticsFacadeTest : public ::testing::Test {
protected:
    void SetUp() override { test::addServices(world_).useAnalytics(test::borrowed(sink_)); }

    // Declared before world_ and so destroyed after it: the world's services only borrow this
    // sink, which has to outlive them.
    RecordingAnalyticsSink sink_;
    World world_;
};

TEST_F(AnalyticsFacadeTest, ReportsReachTheSinkWithTheirExactIdentifiersAndCodes) {
    reportDesignEvent(world_.system<Services>(), events::kLevelCompleteNextButton);
    reportProgressionEvent(world_.system<Services>(), ProgressionStatus::Complete,
                           events::levelProgression(12), events::kLevelProgress);
    reportProgressionEvent(world_.system<Services>(), ProgressionStatus::Start,
                           events::kInfiniteMode, events::kLevelProgress);
    reportAdEvent(world_.system<Services>(), AdEventAction::FailedShow, AdEventType::Interstitial,
                  events::kAdNetwork, "ca-app-pub-3940256099942544/1033173712");
    reportAdEvent(world_.system<Services>(), AdEventAction::RewardReceived,
                  AdEventType::RewardedVideo, events::kAdNetwork, "rewarded-unit");

    // Names and codes are spelled out here instead of being taken from the enums and constants, so
    // a changed value on that side shows up as a mismatch. The events must also arrive in the
    // order of the calls above.
    const std::vector<AnalyticsEvent> expected = {
        {"design", {{"eventId", "ButtonClickedEvents:LevelCompleteScreen:NextButton"}}},
        {"progression",
         {{"status", 2}, {"progression01", "Level_12"}, {"progression02", "Level_Progress"}}},
        {"progression",
         {{"status", 1}, {"progression01", "Infinite_Mode"}, {"progression02", "Level_Progress"}}},
        {"ad",
         {{"action", 3},
          {"adType", 4},
          {"network", "admob"},
          {"placement", "ca-app-pub-3940256099942544/1033173712"}}},
        {"ad",
         {{"action", 4}, {"adType", 2}, {"network", "admob"}, {"placement", "rewarded-unit"}}},
    };
    EXPECT_EQ(sink_.events(), expected);
}

TEST_F(AnalyticsFacadeTest, AnalyticsCodesMatchTheService) {
    reportProgressionEvent(world_.system<Services>(), ProgressionStatus::Fail, "Level_3",
                           events::kLevelProgress);
    for (const AdEventAction action :
         {AdEventAction::Show, AdEventAction::Request, AdEventAction::Loaded}) {
        reportAdEvent(world_.system<Services>(), action, AdEventType::Banner, events::kAdNetwork,
                      "banner");
    }
    std::vector<std::int64_t> codes;
    // The first field is the status of a progression event and the action of an ad event, so Fail
    // gives 3 and then Show, Request and Loaded give 2, 5 and 6. std::get throws if a code is
    // stored as another type.
    for (const AnalyticsEvent& event : sink_.events()) {
        codes.push_back(std::get<std::int64_t>(event.fields[0].value));
    }
    EXPECT_EQ(codes, (std::vector<std::int64_t>{3, 2, 5, 6}));
    // Event 0 is the progression, so event 1 is the Show report, and its second field is the ad
    // type, 6 for Banner.
    EXPECT_EQ(std::get<std::int64_t>(sink_.events()[1].fields[1].value), 6);
}

TEST(AnalyticsFacade, WithoutASinkEventsAreDroppedWithADebugLine) {
    World world;
    test::addServices(world);
    LogCapture log;
    reportDesignEvent(world.system<Services>(), events::kPauseHomeButton);
    EXPECT_TRUE(log.contains("analytics: no sink installed"));
    // Running without a sink is an accepted state: the drop is logged, but not as a warning.
    EXPECT_FALSE(log.contains("analytics:", LogLevel::Warning));
}

TEST(AnalyticsEvents, CatalogueHoldsDistinctThreePartIdentifiers) {
    const std::set<std::string_view> distinct(events::kDesignEvents.begin(),
                                              events::kDesignEvents.end());
    // The set folds equal identifiers together, so the sizes agree only if none is repeated.
    EXPECT_EQ(distinct.size(), events::kDesignEvents.size());
    for (const std::string_view id : events::kDesignEvents) {
        // Two colons separate three parts, as in
        // "ButtonClickedEvents:LevelCompleteScreen:NextButton".
        EXPECT_EQ(std::count(id.begin(), id.end(), ':'), 2) << id;
        EXPECT_TRUE(id.starts_with("ButtonClickedEvents:") || id.starts_with("AdCustomEvents:"))
            << id;
        EXPECT_EQ(id.find(' '), std::string_view::npos) << id;
    }
}

// The number is not padded: 7 gives "Level_7", not "Level_07".
TEST(AnalyticsEvents, LevelProgressionUsesThePlainNumber) {
    EXPECT_EQ(events::levelProgression(7), "Level_7");
    EXPECT_EQ(events::levelProgression(12), "Level_12");
    EXPECT_EQ(events::levelProgression(100), "Level_100");
}

}  // namespace
}  // namespace leap
