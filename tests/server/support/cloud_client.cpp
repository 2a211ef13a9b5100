/*
 * Sends the tests' requests to the service and turns each result into a Reply. The request methods
 * share one HTTP client and end in answer(), which records a test failure when no response came
 * but leaves judging the status to the caller. signIn and profileValue build on them and do expect
 * status 200.
 */
#include "server/support/cloud_client.hpp"

#include <gtest/gtest.h>

namespace leap::test {

CloudClient::CloudClient(int port) : http_("127.0.0.1", port) {
    http_.set_keep_alive(true);
    // Small requests go out at once instead of waiting to be merged with later data.
    http_.set_tcp_nodelay(true);
    // In seconds: a service that hangs ends in a failed request and not in a stuck test.
    http_.set_read_timeout(10);
}

httplib::Headers CloudClient::headers(const std::string& token) const {
    httplib::Headers result;
    // An empty token sends no Authorization header at all, which is how a signed-out request is
    // made.
    if (!token.empty()) {
        result.emplace("Authorization", "Bearer " + token);
    }
    return result;
}

Reply CloudClient::answer(const httplib::Result& result) {
    Reply reply;
    // ADD_FAILURE does not stop the test, so the caller goes on with status 0 and a null body.
    if (!result) {
        ADD_FAILURE() << "no answer from the service: " << httplib::to_string(result.error());
        return reply;
    }
    reply.status = result->status;
    // With exceptions turned off, text that is not JSON gives a discarded value, which becomes
    // null below.
    reply.body = nlohmann::json::parse(result->body, nullptr, false);
    if (reply.body.is_discarded()) {
        reply.body = nullptr;
    }
    reply.retryAfter = result->get_header_value("Retry-After");
    return reply;
}

Reply CloudClient::get(const std::string& path, const std::string& token) {
    return answer(http_.Get(path.c_str(), headers(token)));
}

Reply CloudClient::putRaw(const std::string& path, const std::string& body,
                          const std::string& token) {
    return answer(http_.Put(path.c_str(), headers(token), body, "application/json"));
}

Reply CloudClient::put(const std::string& path, const nlohmann::json& value,
                       const std::string& token) {
    return putRaw(path, value.dump(), token);
}

Reply CloudClient::post(const std::string& path, const nlohmann::json& body,
                        const std::string& token) {
    return answer(http_.Post(path.c_str(), headers(token), body.dump(), "application/json"));
}

PlayerSession CloudClient::signIn(const std::string& key, const std::string& displayName) {
    const Reply code =
        post("/v1/account/signin", {{"deviceKey", key}, {"displayName", displayName}});
    EXPECT_EQ(code.status, 200) << code.body;
    // The code from the first answer is traded for the session. EXPECT does not end the sign-in,
    // so an answer object without a code still leads to an exchange, with an empty one.
    const Reply session = post("/v1/auth/exchange", {{"code", code.body.value("code", "")}});
    EXPECT_EQ(session.status, 200) << session.body;
    return {session.body.value("userId", ""), session.body.value("displayName", ""),
            session.body.value("token", ""), session.body.value("pushToken", "")};
}

// An empty `below` asks for the whole node users/<uid>, without a trailing slash.
nlohmann::json CloudClient::profileValue(const PlayerSession& player, const std::string& below) {
    const Reply reply =
        get("/v1/db/users/" + player.uid + (below.empty() ? "" : "/" + below), player.token);
    EXPECT_EQ(reply.status, 200) << reply.body;
    return reply.body;
}

std::string deviceKey(int n) {
    // These 31 characters are the same for every key; one digit brings it to 32, and 10 to 99 to
    // 33.
    std::string key = "device-key-0123456789abcdefghij";
    return key + std::to_string(n);
}

}  // namespace leap::test
