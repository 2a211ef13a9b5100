/*
 * Exercises the HTTP cloud client against a local listener that gives no reply and against a port
 * where nothing listens, so no real service is needed. Requests hand back a Task at once and are
 * finished by the client's workers, which is why the tests poll for completion with a deadline.
 * Two tests destroy the client while requests are open and check that their tasks still end. The
 * rest covers the checks made before anything is sent: which addresses and which database paths
 * are accepted.
 */
#include "platform/services/http_cloud_client.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "support/silent_listener.hpp"
#include "support/temp_dir.hpp"

namespace leap {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// Polls once a millisecond because another thread completes the task. The final check after the
// loop counts a completion that lands right at the deadline, and a task that hangs gives false
// instead of blocking the test run.
template <class T>
bool settlesWithin(const Task<T>& task, milliseconds limit) {
    const auto until = steady_clock::now() + limit;
    while (!task.isCompleted() && steady_clock::now() < until) {
        std::this_thread::sleep_for(milliseconds(1));
    }
    return task.isCompleted();
}

TEST(HttpCloudClient, ARequestAHungServiceNeverAnswersFailsAtTheSocketTimeout) {
    const test::SilentListener service;
    test::TempDir dir;
    // The settings are the service address, the timeout for a request and the number of workers.
    HttpCloudClient client({service.address(), milliseconds(300), 1}, dir.path());
    const auto started = steady_clock::now();
    const Task<nlohmann::json> first = client.read("EventData");
    const Task<> second = client.write("users/u1/coins", 5);
    ASSERT_TRUE(settlesWithin(first, milliseconds(5000)));
    EXPECT_TRUE(first.isFaulted());
    EXPECT_EQ(first.error(), "cloud: no answer from " + service.address() + " within 300 ms");
    // The one worker was not lost to the hung request: the next one is sent and times out.
    ASSERT_TRUE(settlesWithin(second, milliseconds(5000)));
    EXPECT_TRUE(second.isFaulted());
    // With a single worker the two requests run one after the other, so their timeouts add up: 300
    // ms + 300 ms = 600 ms. Finishing sooner would mean that one of them had not waited its full
    // time.
    EXPECT_GE(steady_clock::now() - started, milliseconds(600));
}

TEST(HttpCloudClient, GoingAwayCancelsQueuedRequestsAndAbortsThoseUnderWay) {
    const test::SilentListener service;
    test::TempDir dir;
    std::vector<Task<nlohmann::json>> requests;
    const auto started = steady_clock::now();
    {
        // Two workers for six requests leave some of them queued. The 60 s timeout is far beyond
        // the 5 s allowed below, so a quick end can't come from requests timing out.
        HttpCloudClient client({service.address(), milliseconds(60000), 2}, dir.path());
        for (int i = 0; i < 6; ++i) {
            requests.push_back(client.read("EventData"));
        }
        // Gives the workers time to get requests under way before the closing brace destroys the
        // client.
        std::this_thread::sleep_for(milliseconds(50));
    }
    EXPECT_LT(steady_clock::now() - started, milliseconds(5000));
    for (const Task<nlohmann::json>& request : requests) {
        EXPECT_TRUE(request.isCompleted());
        // Done means success, so completed but not done stands for faulted or canceled; requests
        // caught under way may end either way.
        EXPECT_FALSE(request.isDone());
    }
    // The last of the six is still queued behind the two workers, so it has to be canceled rather
    // than faulted.
    EXPECT_TRUE(requests.back().isCanceled());
}

TEST(HttpCloudClient, GoingAwayWhileASignInReadsTheDeviceKeyEndsItCleanly) {
    // The sign-in reads (or first creates) the device key before it sends; a client that
    // goes away meanwhile must still let that job finish its request.
    const test::SilentListener service;
    for (int i = 0; i < 40; ++i) {
        test::TempDir dir;
        auto client = std::make_unique<HttpCloudClient>(
            CloudServiceSettings{service.address(), milliseconds(60000), 1}, dir.path());
        const Task<std::string> signIn = client->authenticate();
        // The wait grows from 0 to 1950 microseconds over the 40 rounds, so the client is
        // destroyed at different points of the sign-in.
        std::this_thread::sleep_for(std::chrono::microseconds(50 * i));
        client.reset();
        // Checked straight after the reset without polling: the destructor may not return before
        // the task has ended.
        EXPECT_TRUE(signIn.isCompleted());
        EXPECT_FALSE(signIn.isDone());
    }
}

TEST(HttpCloudClient, NothingListeningFailsAtOnceWithTheAddress) {
    test::TempDir dir;
    HttpCloudClient client({"http://127.0.0.1:1", milliseconds(5000), 1}, dir.path());
    const Task<std::string> signIn = client.authenticate();
    ASSERT_TRUE(settlesWithin(signIn, milliseconds(5000)));
    // The exact text tells a refused connection from a timeout, which is reported as "no answer
    // from".
    EXPECT_EQ(signIn.error(), "cloud: cannot reach http://127.0.0.1:1 (Connection)");
}

struct AddressCase {
    const char* name;
    const char* text;
    bool service;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const AddressCase& c, std::ostream* out) {
    *out << c.name;
}

class ServiceAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(ServiceAddress, IsSchemeHostAndPortOnly) {
    EXPECT_EQ(HttpCloudClient::isServiceAddress(GetParam().text), GetParam().service);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, ServiceAddress,
    ::testing::Values(AddressCase{"Loopback", "http://127.0.0.1:8787", true},
                      AddressCase{"TrailingSlash", "http://127.0.0.1:8787/", true},
                      AddressCase{"HttpsName", "https://cloud.leapling.example", true},
                      AddressCase{"Ipv6", "http://[::1]:8787", true},
                      AddressCase{"Path", "http://127.0.0.1:8787/v1", false},
                      AddressCase{"UserPart", "http://admin@127.0.0.1:8787", false},
                      AddressCase{"PortZero", "http://127.0.0.1:0", false},
                      AddressCase{"PortTooBig", "http://127.0.0.1:65536", false},
                      AddressCase{"NoScheme", "127.0.0.1:8787", false},
                      AddressCase{"OtherScheme", "ftp://127.0.0.1:8787", false},
                      AddressCase{"EmptyPort", "http://127.0.0.1:", false}),
    [](const ::testing::TestParamInfo<AddressCase>& address) {
        // Becomes the suffix of the test name, so names have to be unique and made of letters and
        // digits.
        return std::string(address.param.name);
    });

TEST(HttpCloudClient, PathsAreKeysOfSafeCharactersOnly) {
    for (const char* path : {"EventData", "users/7b44/powerups/shield/count", "a-b_c"}) {
        EXPECT_TRUE(HttpCloudClient::isDatabasePath(path)) << path;
    }
    // Empty segments, dots, spaces and percent escapes are refused, so a path can't climb out of
    // its branch, even in encoded form.
    for (const char* path :
         {"", "/users", "users/", "users//coins", "users/../admin", "users/a b", "users/%2e%2e"}) {
        EXPECT_FALSE(HttpCloudClient::isDatabasePath(path)) << path;
    }
    test::TempDir dir;
    HttpCloudClient client({"http://127.0.0.1:1", milliseconds(100), 1}, dir.path());
    // The error is read without waiting, so the refusal must already be in the task when read()
    // returns.
    EXPECT_EQ(client.read("users/../admin").error(), "cloud: not a database path: users/../admin");
}

}  // namespace
}  // namespace leap
