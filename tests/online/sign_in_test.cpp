/*
 * Follows a player through failed and successful sign-ins, and checks what the game logs, shows
 * and sends in each case. Sign-in is made to fail in three ways: an address where nothing listens,
 * a rate limit that refuses the exchange, and a stopped service. The tests then look at the
 * manager, the captured log, the recorded requests and the stored profile. The last test brings
 * the service back and launches the same device again, to see that a name typed while signed out
 * reaches the account.
 */
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/pref_keys.hpp"
#include "online/cloud_game.hpp"
#include "platform/engine/log.hpp"
#include "platform/input/input.hpp"

namespace leap::test {
namespace {

class SignIn : public CloudGameTest {};

/// An address on the loopback where nothing listens.
std::string silentAddress() {
    // The port in the zeroed address is 0, which lets the system pick a free one at bind;
    // getsockname then tells which. The socket never listens and is closed before the address is
    // returned.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (::bind(probe, reinterpret_cast<sockaddr*>(&address), length) != 0) {
        // A non-fatal failure, because the fatal ASSERT macros return without a value and cannot
        // be used in a function that returns a string.
        ADD_FAILURE() << "no loopback port to probe";
    }
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

// Counts whole-text matches at error level; a longer error that merely contains the text is left
// out.
std::size_t errorsSaying(const LogCapture& log, const std::string& text) {
    const std::vector<LogLine> lines = log.lines();
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(),
        [&](const LogLine& l) { return l.level == LogLevel::Error && l.text == text; }));
}

// A plain TEST, run once and not per store, as no service is involved. The log capture is created
// before the device so that it covers the launch.
TEST(SignedOut, TheGameNeverTouchesAProfileAndTheLeaderboardOffersToConnect) {
    const LogCapture log;
    CloudDevice device(silentAddress());
    device.game.store.setInt(keys::kCoins, 900);
    device.launch();
    EXPECT_FALSE(device.manager().isSignedIn());
    EXPECT_EQ(errorsSaying(log, "SignIn not successful."), 1u);
    // With no profile read, the powerup entry stays at -1 and no character is marked as owned. The
    // extra parentheses keep the commas of the array types from splitting the macro's arguments.
    EXPECT_EQ(device.manager().powerups[0], (std::array<std::int32_t, 2>{-1, -1}));
    EXPECT_EQ(device.manager().characters, (std::array<bool, kCharacterCount>{}));

    GameHarness& game = device.game;
    ASSERT_TRUE(game.closeSpecialOffers());
    ASSERT_TRUE(game.press("Canvas/MainMenu/PowerupsButton"));
    ASSERT_TRUE(game.press("Canvas/PowerupsScreen/PowerupsPanel/BuyPanel/Parabola/BuyButton"));
    // The purchase is paid from the device's own coins while signed out. It gives the game a
    // reason to write to a profile, which the loop at the end shows it does not do.
    EXPECT_LT(game.pref(keys::kCoins), 900);
    ASSERT_TRUE(game.press("Canvas/PowerupsScreen/PurchaseCompletePopup/Panel/CloseButton"));
    ASSERT_TRUE(game.press("Canvas/PowerupsScreen/PowerupsPanel/CloseButton"));

    constexpr const char* kLoading = "Canvas/LeaderboardScreen/Panel/LoadingPanel";
    constexpr const char* kNotConnected = "Canvas/LeaderboardScreen/Panel/NotConnectedPanel";
    ASSERT_TRUE(game.press("Canvas/MainMenu/LeaderboardButton"));
    EXPECT_TRUE(game.isShown(kNotConnected));
    EXPECT_FALSE(game.isShown(kLoading));
    // Each attempt adds one error to the same log: one from the launch, a second from opening the
    // leaderboard and a third from the connect button.
    EXPECT_EQ(errorsSaying(log, "SignIn not successful."), 2u);
    ASSERT_TRUE(game.press(std::string(kNotConnected) + "/ConnectButton"));
    EXPECT_TRUE(game.isShown(kNotConnected));
    EXPECT_FALSE(game.isShown(kLoading));
    EXPECT_EQ(errorsSaying(log, "SignIn not successful."), 3u);
    EXPECT_FALSE(device.manager().isSignedIn());

    for (const std::string& request : device.requests().requests()) {
        EXPECT_EQ(request.find("users/"), std::string::npos) << request;
    }
}

// The allowance is used up by 1 + 21 + 1 = 23 requests, so the exchange is the 24th and gets the
// 429. A switch or request added to the start changes that sum, and the limit has to change with
// it.
TEST_P(SignIn, AnExchangeTheServiceRefusesLeavesThePlayerSignedOut) {
    // The start's requests at once (the sign-in, the 21 ad switches and the event record),
    // then one a second: the exchange right after the sign-in is refused.
    restartService({"--rate-per-address", "1:23"});
    CloudDevice device(address());
    device.launch();
    EXPECT_FALSE(device.manager().isSignedIn());
    const std::vector<LogLine> lines = log.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const LogLine& line) {
        return line.level == LogLevel::Error &&
               line.text.starts_with(
                   "SignInWithCredentialAsync encountered an error: cloud: "
                   "POST /v1/auth/exchange answered 429");
    }));
    EXPECT_EQ(errorsSaying(log, "SignIn not successful."), 1u);
    EXPECT_TRUE(device.requests().requestsStartingWith("GET users/").empty());
}

TEST_P(SignIn, PushMessagesAreLoggedBySenderAndTheTokenWithoutItsValue) {
    CloudDevice device(address());
    device.launch();
    ASSERT_TRUE(device.manager().isSignedIn());
    const std::string token = device.requests().registrationToken();
    // Needed for the loop below: an empty token would be found at position 0 of every line.
    ASSERT_FALSE(token.empty());
    EXPECT_TRUE(log.contains("Received Registration Token: "));
    for (const LogLine& line : log.lines()) {
        EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
    }

    admin({"message", "send", "--from", "Leapling Team", "Double coins today"});
    // The message is sent after the launch, so the game has to run on for it to be received.
    ASSERT_TRUE(device.game.gameSeconds(35.0));
    EXPECT_TRUE(log.contains("Received a new message from: Leapling Team"));
}

TEST_P(SignIn, ANameChosenWhileSignedOutIsTheAccountsAtTheNextSignIn) {
    CloudDevice device(address());
    const std::string userId = seedProfile(device.dir(), {});
    // Read before the service stops and the game starts, as the name to compare with later.
    const std::string firstName = profile(userId)["username"];
    stopService();
    device.launch();
    ASSERT_FALSE(device.manager().isSignedIn());

    GameHarness& game = device.game;
    constexpr const char* kField =
        "Canvas/LeaderboardScreen/Panel/NotConnectedPanel/NameRow/NameField";
    constexpr const char* kHint = "Canvas/LeaderboardScreen/Panel/NotConnectedPanel/NameRow/Hint";
    ASSERT_TRUE(game.closeSpecialOffers());
    ASSERT_TRUE(game.press("Canvas/MainMenu/LeaderboardButton"));
    EXPECT_EQ(game.text(std::string(kField) + "/Text"), firstName);
    // Replaces the field's content as a player would, key by key. An ASSERT that fails in here
    // ends the lambda and not the test.
    const auto typeName = [&game, kField](const std::string& name) {
        ASSERT_TRUE(game.press(kField));
        // Thirty presses clear a name of up to 30 characters. Each press and release gets its own
        // frame, so that they count as separate strokes.
        for (std::size_t i = 0; i < 30; ++i) {
            game.world().system<Input>().pressKey(Key::Backspace);
            game.frames(1);
            game.world().system<Input>().releaseKey(Key::Backspace);
            game.frames(1);
        }
        game.world().system<Input>().typeText(name);
        game.frames(1);
        game.world().system<Input>().pressKey(Key::Enter);
        game.frames(2);
        game.world().system<Input>().releaseKey(Key::Enter);
        game.frames(2);
    };
    // A lone space is refused: the hint appears and the field goes back to the earlier name. The
    // valid name that follows must clear the hint.
    typeName(" ");
    EXPECT_TRUE(game.isShown(kHint));
    EXPECT_EQ(game.text(std::string(kField) + "/Text"), firstName);
    typeName("Skyhopper");
    EXPECT_FALSE(game.isShown(kHint));
    EXPECT_EQ(game.text(std::string(kField) + "/Text"), "Skyhopper");
    // The new name is so far on the device only; the stored profile keeps the old one until a
    // sign-in succeeds.
    EXPECT_EQ(profile(userId)["username"], firstName);

    restartService({});
    // The device is given the restarted service's address before its second launch, and keeps its
    // data from the first.
    device.setAddress(address());
    device.launch();
    ASSERT_TRUE(device.manager().isSignedIn());
    EXPECT_EQ(device.manager().User->displayName, "Skyhopper");
    EXPECT_EQ(device.manager().displayName(), "Skyhopper");
    EXPECT_EQ(profile(userId)["username"], "Skyhopper");
}

INSTANTIATE_TEST_SUITE_P(Stores, SignIn, kCloudStores, cloudStoreName);

}  // namespace
}  // namespace leap::test
