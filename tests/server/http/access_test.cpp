/*
 * Checks who may read and write a player's data over HTTP. SetUp starts the service, signs in two
 * players and stores 300 coins for the first; each test then sends requests under different
 * identities and compares the status. Refused writes carry a value unlike the stored one, and the
 * tests read it back afterwards, so a request that is answered with a refusal but still applied
 * would be noticed.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "server/support/service_test.hpp"

namespace leap::test {
namespace {

using nlohmann::json;

/// Two players; the owner keeps 300 coins that nobody else may read or change.
class OwnerOnly : public ServiceTest {
protected:
    // The service must run before anyone signs in. The assertion on the stored 300 stops the test
    // body from running when this write fails, since the later checks would then prove nothing.
    void SetUp() override {
        startService();
        owner = client().signIn(deviceKey(1), "Owner");
        other = client().signIn(deviceKey(2), "Other");
        ASSERT_EQ(client().put(coinsPath(), 300, owner.token).status, 200);
    }

    std::string coinsPath() const { return "/v1/db/users/" + owner.uid + "/coins"; }

    /// Sends a request to the owner's coins with a raw Authorization header (none when
    /// empty) and answers its status.
    int statusWith(const std::string& method, const std::string& authorization) {
        // A new client for each call keeps headers and connections of one caller from reaching the
        // next.
        httplib::Client raw("127.0.0.1", service().port());
        httplib::Headers headers;
        if (!authorization.empty()) {
            headers.emplace("Authorization", authorization);
        }
        // Any method but GET is sent as a PUT of 999, which differs from the stored 300.
        const auto result = method == "GET"
                                ? raw.Get(coinsPath().c_str(), headers)
                                : raw.Put(coinsPath().c_str(), headers, "999", "application/json");
        // 0 is no HTTP status, so a request without an answer fails the comparison.
        return result ? result->status : 0;
    }

    PlayerSession owner;
    PlayerSession other;
};

TEST_P(OwnerOnly, EveryoneButTheOwnerIsRefusedAndTheValueStays) {
    const std::string forged(43, 'A');
    // The expected status is 401 where the header identifies no session and 403 where it
    // identifies the wrong player. The changed letter is the last one: A becomes B and anything
    // else becomes A, so the text always differs from the real token but keeps its length.
    const struct {
        const char* name;
        std::string authorization;
        int status;
    } callers[] = {
        {"no token", "", 401},
        {"another player's token", "Bearer " + other.token, 403},
        {"forged token", "Bearer " + forged, 401},
        {"token with a changed letter",
         "Bearer " + owner.token.substr(0, owner.token.size() - 1) +
             (owner.token.back() == 'A' ? "B" : "A"),
         401},
        {"another scheme", "Basic " + owner.token, 401},
        {"malformed token", "Bearer ' OR '1'='1", 401},
    };
    for (const auto& caller : callers) {
        EXPECT_EQ(statusWith("GET", caller.authorization), caller.status) << caller.name;
        EXPECT_EQ(statusWith("PUT", caller.authorization), caller.status) << caller.name;
    }
    EXPECT_EQ(client().profileValue(owner, "coins"), 300);
    // The write with the other player's token must not land in that player's own profile either.
    EXPECT_EQ(client().profileValue(other, "coins"), nullptr);
}

TEST_P(OwnerOnly, A401AsksForABearerToken) {
    const Reply reply = client().get(coinsPath());
    EXPECT_EQ(reply.status, 401);
    httplib::Client raw("127.0.0.1", service().port());
    const auto result = raw.Get(coinsPath().c_str());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->get_header_value("WWW-Authenticate"), "Bearer realm=\"leapling-cloud\"");
}

TEST_P(OwnerOnly, TheSharedNodesAreReadByAnyoneAndWrittenByNobody) {
    EXPECT_EQ(client().get("/v1/db/EventData").status, 200);
    EXPECT_EQ(client().get("/v1/db/NativeAdBooleans/NativeAd_MainMenuScreen").body, 0);
    // These writes send 1, while the ad value reads 0 before and after the loop.
    for (const std::string path :
         {"/v1/db/EventData", "/v1/db/EventData/id", "/v1/db/EventData/ClosingDate",
          "/v1/db/NativeAdBooleans/NativeAd_MainMenuScreen", "/v1/db/InterstitialAdBooleans"}) {
        EXPECT_EQ(client().put(path, 1, owner.token).status, 403) << path;
    }
    EXPECT_EQ(client().get("/v1/db/NativeAdBooleans/NativeAd_MainMenuScreen").body, 0);
    const Reply all = client().get("/v1/db/users", owner.token);
    EXPECT_EQ(all.status, 403) << "no one reads every profile";
    EXPECT_EQ(client().put("/v1/db/users", json::object(), owner.token).status, 403);
}

INSTANTIATE_TEST_SUITE_P(Backends, OwnerOnly, kBackends, backendName);

}  // namespace
}  // namespace leap::test
