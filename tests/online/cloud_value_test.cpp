/*
 * Checks how values from the cloud become text and how that text becomes a number or a boolean,
 * with an empty optional for whatever does not fit.
 */
#include "online/cloud_value.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace leap {
namespace {

TEST(CloudValue, NumbersAndTextsReadAlikeAndNothingElseIsANumber) {
    EXPECT_EQ(parseCloudInteger(*cloudValueText(300)), 300);
    EXPECT_EQ(parseCloudInteger(*cloudValueText("300")), 300);
    EXPECT_EQ(parseCloudInteger(*cloudValueText(-2147483648LL)), -2147483648LL);
    // One above the highest 32-bit value, 2147483647, is refused, while the lowest one on the line
    // before still passes.
    EXPECT_FALSE(parseCloudInteger(*cloudValueText(2147483648LL)));
    EXPECT_FALSE(parseCloudInteger(*cloudValueText(2.5)));
    EXPECT_FALSE(parseCloudInteger("12 coins"));
    EXPECT_FALSE(parseCloudInteger(""));
    // Null and objects have no text form at all, so there is nothing to parse.
    EXPECT_FALSE(cloudValueText(nullptr));
    EXPECT_FALSE(cloudValueText(nlohmann::json::object()));
}

TEST(CloudValue, OwnershipReadsTrueOrFalseInAnyLetterCase) {
    EXPECT_EQ(parseCloudBoolean("True"), true);
    EXPECT_EQ(parseCloudBoolean("TRUE"), true);
    EXPECT_EQ(parseCloudBoolean(*cloudValueText(true)), true);
    EXPECT_EQ(parseCloudBoolean(*cloudValueText(false)), false);
    EXPECT_FALSE(parseCloudBoolean("yes"));
    EXPECT_FALSE(parseCloudBoolean("1"));
}

TEST(CloudValue, AChildOfAFetchedNodeIsReadAsText) {
    const nlohmann::json node = {{"count", 7}, {"type", "Weekly"}};
    EXPECT_EQ(cloudChildText(node, "count"), "7");
    EXPECT_EQ(cloudChildText(node, "type"), "Weekly");
    // A missing child gives no value, not a "0".
    EXPECT_FALSE(cloudChildText(node, "upgradeLevel"));
    EXPECT_FALSE(cloudChildText(nullptr, "count"));
}

}  // namespace
}  // namespace leap
