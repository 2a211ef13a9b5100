/*
 * Drives sign-in over HTTP against a running service. A device key is posted for a one-time code,
 * the code is exchanged for a session, and the session's token then authorises writes below the
 * player's own node. The tests cover how long codes and sessions live, that one device key leads
 * back to one account, and that malformed requests get 400. Each test starts its own service
 * first, because the client and the admin command need one to talk to.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "server/support/service_test.hpp"

namespace leap::test {
namespace {

using nlohmann::json;

class SignIn : public ServiceTest {};

TEST_P(SignIn, TurnsADeviceKeyIntoASessionThroughAOneTimeCode) {
    startService();
    const Reply code = client().post("/v1/account/signin",
                                     {{"deviceKey", deviceKey(1)}, {"displayName", "Player-4821"}});
    ASSERT_EQ(code.status, 200) << code.body;
    EXPECT_EQ(code.body["expiresIn"], 60);
    const Reply session = client().post("/v1/auth/exchange", {{"code", code.body["code"]}});
    ASSERT_EQ(session.status, 200) << session.body;
    EXPECT_EQ(session.body["displayName"], "Player-4821");
    EXPECT_EQ(session.body["tokenType"], "Bearer");
    // 256 bits in base64 without padding take 43 characters, since 256 / 6 is 42.67 rounded up.
    EXPECT_GE(session.body["token"].get<std::string>().size(), 43u) << "256 random bits";
    EXPECT_EQ(session.body["expiresIn"], 30 * 24 * 3600);
    EXPECT_FALSE(session.body["pushToken"].get<std::string>().empty());
    const std::string uid = session.body["userId"];
    const std::string token = session.body["token"];
    // The write shows that the token really opens this user's node, not just that the exchange
    // answered with one.
    EXPECT_EQ(client().put("/v1/db/users/" + uid + "/coins", 5, token).status, 200);

    const Reply again = client().post("/v1/auth/exchange", {{"code", code.body["code"]}});
    EXPECT_EQ(again.status, 401) << "a code is good for one exchange";
}

TEST_P(SignIn, TheSameDeviceKeyComesBackToTheSameAccountAndItsName) {
    startService();
    const PlayerSession first = client().signIn(deviceKey(1), "Player-4821");
    const PlayerSession other = client().signIn(deviceKey(2), "Player-1000");
    EXPECT_NE(first.uid, other.uid);

    const Reply renamed =
        client().put("/v1/account/name", json{{"displayName", "Skyhopper"}}, first.token);
    ASSERT_EQ(renamed.status, 200) << renamed.body;
    EXPECT_EQ(renamed.body, (json{{"userId", first.uid}, {"displayName", "Skyhopper"}}));

    // A second device of the same player sends its own default name; the account keeps
    // the one the player chose.
    const PlayerSession second = client().signIn(deviceKey(1), "Player-7777");
    EXPECT_EQ(second.uid, first.uid);
    EXPECT_EQ(second.displayName, "Skyhopper");
    // Each sign-in issues its own token, so the first device's token can still be used below.
    EXPECT_NE(second.token, first.token);
    EXPECT_EQ(client().profileValue(second, "username"), "Skyhopper");
    EXPECT_EQ(client().put("/v1/db/users/" + first.uid + "/coins", 9, first.token).status, 200)
        << "the first device's session stays valid";
}

TEST_P(SignIn, ACodeExpiresAndASessionEndsAtItsTime) {
    // Both last two whole seconds: a code made late in a second still lives a full second.
    startService({"--code-ttl", "2", "--session-ttl", "2"});
    // This code stays unexchanged until after the sleep; signIn below fetches and spends a code of
    // its own.
    const Reply code = client().post("/v1/account/signin",
                                     {{"deviceKey", deviceKey(1)}, {"displayName", "Player-1"}});
    const PlayerSession player = client().signIn(deviceKey(1), "Player-1");
    // The write must succeed while the session is alive. It proves that the later 401 comes from
    // age, and it leaves 40 behind for the last check.
    ASSERT_EQ(client().put("/v1/db/users/" + player.uid + "/coins", 40, player.token).status, 200);
    // Code and session were both made before this point, so 2100 ms puts both past their 2
    // seconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    EXPECT_EQ(client().post("/v1/auth/exchange", {{"code", code.body["code"]}}).status, 401);
    const Reply expired = client().put("/v1/db/users/" + player.uid + "/coins", 41, player.token);
    EXPECT_EQ(expired.status, 401);
    // The ended session takes nothing from the account: the same key reaches it again, and coins
    // is still 40 because the write of 41 was refused.
    const PlayerSession fresh = client().signIn(deviceKey(1), "Player-1");
    EXPECT_EQ(client().profileValue(fresh, "coins"), 40);
}

struct BadSignIn {
    const char* name;
    const char* path;
    // Kept as raw text so that a case can hold a body that is not JSON at all.
    std::string body;
};

class BadSignIns : public ServiceTest {};

TEST_P(BadSignIns, AreRefusedWith400AndMakeNoAccount) {
    startService();
    // A well-formed key, so that the cases about the name can fail on the name alone.
    const std::string key = deviceKey(1);
    const std::vector<BadSignIn> cases{
        {"NotJson", "/v1/account/signin", "{deviceKey:"},
        {"NotAnObject", "/v1/account/signin", R"(["a","b"])"},
        {"NoKey", "/v1/account/signin", R"({"displayName":"Neo"})"},
        {"ShortKey", "/v1/account/signin", R"({"deviceKey":"abc","displayName":"Neo"})"},
        {"KeyWithSlash", "/v1/account/signin",
         R"({"deviceKey":"abcdefghijklmnopqrstuvwxyz/../../etc","displayName":"Neo"})"},
        {"KeyAsNumber", "/v1/account/signin", R"({"deviceKey":12345,"displayName":"Neo"})"},
        {"NoName", "/v1/account/signin", R"({"deviceKey":")" + key + R"("})"},
        {"EmptyName", "/v1/account/signin", R"({"deviceKey":")" + key + R"(","displayName":""})"},
        {"LongName", "/v1/account/signin",
         R"({"deviceKey":")" + key + R"(","displayName":"ABCDEFGHIJKLMNOPQRSTUVWXYZ"})"},
        {"NameWithNewline", "/v1/account/signin",
         R"({"deviceKey":")" + key + R"(","displayName":"Ne\no"})"},
        {"CodeMissing", "/v1/auth/exchange", R"({})"},
        {"CodeMalformed", "/v1/auth/exchange", R"({"code":"' OR 1=1 --"})"},
    };
    for (const BadSignIn& c : cases) {
        // CloudClient::post takes a JSON value and could not send the broken text of NotJson, so
        // the bodies go out through a plain client.
        httplib::Client raw("127.0.0.1", service().port());
        const auto result = raw.Post(c.path, c.body, "application/json");
        // The result is false when no answer arrived, and it must not be dereferenced then.
        ASSERT_TRUE(result) << c.name;
        EXPECT_EQ(result->status, 400) << c.name << ": " << result->body;
        EXPECT_NE(result->body.find("\"error\""), std::string::npos) << c.name;
    }
    // Neo is the name sent with the missing and malformed keys, so this looks for an account made
    // from one of those.
    EXPECT_NE(admin({"user", "show", "Neo"}).exitCode, 0) << "no account was made";
}

// Runs every test of the suite once for each backend in kBackends.
INSTANTIATE_TEST_SUITE_P(Backends, SignIn, kBackends, backendName);
INSTANTIATE_TEST_SUITE_P(Backends, BadSignIns, kBackends, backendName);

}  // namespace
}  // namespace leap::test
