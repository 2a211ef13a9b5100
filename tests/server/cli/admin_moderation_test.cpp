/*
 * Runs the operator's admin commands and checks their effect mostly from the players' side,
 * through the service's HTTP interface. The moderation tests start from four ranked players,
 * change one of them by command, and read the boards and ranks again. The store tests give the
 * command data directories of their own, to check when a store may be created and that a backup
 * brings back the values of its moment.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "server/support/service_test.hpp"

namespace leap::test {
namespace {

using nlohmann::json;

/// Four players on the best-distance board and on event 7's, for an operator to act on.
class AdminModeration : public ServiceTest {
protected:
    // The service has to run before anyone can sign in, and each player's token is needed for the
    // writes that follow. Event values are a tenth of the scores (50, 40, 30, 20), so the order is
    // the same on both boards but a row from the wrong one is noticed.
    void SetUp() override {
        startService();
        runEvent(7);
        const std::vector<std::pair<std::string, int>> scores{
            {"Ann", 500}, {"Bea", 400}, {"Cid", 300}, {"Dot", 200}};
        for (std::size_t i = 0; i < scores.size(); ++i) {
            players.push_back(client().signIn(deviceKey(static_cast<int>(i)), scores[i].first));
            put(players.back(), "score", scores[i].second);
            put(players.back(), "EventScoreData/7/score", scores[i].second / 10);
        }
    }

    // Writes as the player, with that player's own token, and returns the HTTP status so a test
    // can tell an accepted write (200) from a refused one (403).
    int put(const PlayerSession& player, const std::string& below, int value) {
        return client().put("/v1/db/users/" + player.uid + "/" + below, value, player.token).status;
    }
    /// "rank name value" per row of a board, and the caller's own rank.
    std::pair<std::vector<std::string>, json> board(const std::string& by,
                                                    const PlayerSession& caller) {
        // The board is named by the same path below the user that its values are written to.
        const Reply reply = client().get("/v1/leaderboard?by=" + by, caller.token);
        std::vector<std::string> rows;
        for (const json& row : reply.body["entries"]) {
            rows.push_back(std::to_string(row["rank"].get<int>()) + " " +
                           row["displayName"].get<std::string>() + " " +
                           std::to_string(row["value"].get<int>()));
        }
        return {rows, reply.body["me"]};
    }
    /// The caller's rank as the counts give it, from below the top rows.
    json ownRank(const PlayerSession& caller) {
        // The request names no board and is answered from the score board: Dot gets 200, not the
        // event's 20.
        return client().get("/v1/leaderboard?limit=1", caller.token).body["me"];
    }

    // In descending order of score: 0 is Ann, 1 Bea, 2 Cid and 3 Dot. The tests pick players by
    // these positions.
    std::vector<PlayerSession> players;
};

TEST_P(AdminModeration, ABannedPlayerLeavesEveryBoardAndCannotWriteUntilUnbanned) {
    const PlayerSession& bea = players[1];
    const PlayerSession& dot = players[3];
    const CommandResult banned = admin({"user", "ban", bea.uid});
    ASSERT_EQ(banned.exitCode, 0) << banned.err;
    EXPECT_EQ(banned.out, "user " + bea.uid + " banned\n");

    EXPECT_EQ(board("score", dot).first,
              (std::vector<std::string>{"1 Ann 500", "2 Cid 300", "3 Dot 200"}));
    EXPECT_EQ(board("EventScoreData/7/score", dot).first,
              (std::vector<std::string>{"1 Ann 50", "2 Cid 30", "3 Dot 20"}));
    // Dot moves from fourth to third, so the counted rank leaves out the banned player just as the
    // listed rows do.
    EXPECT_EQ(ownRank(dot), (json{{"rank", 3}, {"value", 200}}));
    EXPECT_EQ(put(bea, "score", 900), 403);
    // The ban covers more than board values: coins and the display name are refused as well.
    EXPECT_EQ(put(bea, "coins", 5), 403);
    EXPECT_EQ(client().put("/v1/account/name", json{{"displayName", "Bee"}}, bea.token).status,
              403);
    EXPECT_EQ(ownRank(dot), (json{{"rank", 3}, {"value", 200}})) << "the refused score is not kept";
    EXPECT_NE(admin({"user", "show", bea.uid}).out.find("banned"), std::string::npos);

    ASSERT_EQ(admin({"user", "unban", bea.uid}).exitCode, 0);
    // Bea returns with 400: the ban hid her value without deleting it, and the refused 900 was not
    // stored underneath.
    EXPECT_EQ(board("score", dot).first,
              (std::vector<std::string>{"1 Ann 500", "2 Bea 400", "3 Cid 300", "4 Dot 200"}));
    EXPECT_EQ(ownRank(dot), (json{{"rank", 4}, {"value", 200}}));
    EXPECT_EQ(board("EventScoreData/7/score", bea).second, (json{{"rank", 2}, {"value", 40}}));
    EXPECT_EQ(put(bea, "score", 600), 200);
    // The new 600 beats Ann's 500, so an unbanned player is ranked by fresh writes again.
    EXPECT_EQ(ownRank(bea), (json{{"rank", 1}, {"value", 600}}));

    EXPECT_EQ(admin({"user", "ban", "no-such-user"}).exitCode, 1);
}

TEST_P(AdminModeration, ARemovedScoreLeavesTheBoardWithTheRanksBelowItMovingUp) {
    const PlayerSession& ann = players[0];
    const PlayerSession& cid = players[2];
    const PlayerSession& dot = players[3];
    // Without --board the command acts on the score board.
    const CommandResult removed = admin({"score", "remove", ann.uid});
    ASSERT_EQ(removed.exitCode, 0) << removed.err;
    EXPECT_EQ(removed.out, "removed the value of " + ann.uid + " on score\n");
    EXPECT_EQ(board("score", dot).first,
              (std::vector<std::string>{"1 Bea 400", "2 Cid 300", "3 Dot 200"}));
    EXPECT_EQ(ownRank(dot), (json{{"rank", 3}, {"value", 200}}));
    // A player with no value on the board has a null rank, and the value is gone from the profile
    // too, not just from the listing.
    EXPECT_EQ(ownRank(ann), nullptr);
    EXPECT_EQ(client().profileValue(ann, "score"), nullptr);
    EXPECT_EQ(board("EventScoreData/7/score", ann).second, (json{{"rank", 1}, {"value", 50}}))
        << "other boards keep the value";

    // With Cid's 30 removed the event board holds 50, 40 and 20, so Dot is third. Cid's own score
    // of 300 stays, second to Bea's 400 now that Ann has none.
    ASSERT_EQ(admin({"score", "remove", cid.uid, "--board", "EventScoreData/7/score"}).exitCode, 0);
    EXPECT_EQ(board("EventScoreData/7/score", dot).second, (json{{"rank", 3}, {"value", 20}}));
    EXPECT_EQ(ownRank(cid), (json{{"rank", 2}, {"value", 300}}));

    // Removing a value that is already gone is an error, not a silent success.
    const CommandResult again = admin({"score", "remove", ann.uid});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_NE(again.err.find("has no value on score"), std::string::npos) << again.err;
    EXPECT_EQ(put(ann, "score", 100), 200) << "the player may score again";
    // The 100 is accepted although the removed score was 500, and ranks last behind 400, 300 and
    // 200.
    EXPECT_EQ(ownRank(ann), (json{{"rank", 4}, {"value", 100}}));
}

// Each moderation test runs once for every entry of kBackends, so its expectations must hold on
// all of them.
INSTANTIATE_TEST_SUITE_P(Backends, AdminModeration, kBackends, backendName);

TEST(AdminStore, RefusesADataDirectoryWithoutAStoreUnlessToldToCreateOne) {
    const TempDir dir;
    const std::string typo = (dir.path() / "clod").string();
    const CommandResult refused = runCloudCommand({"admin", "--data-dir", typo, "event", "show"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("--create"), std::string::npos) << refused.err;
    EXPECT_FALSE(std::filesystem::exists(typo)) << "nothing is made";
    const CommandResult made =
        runCloudCommand({"admin", "--data-dir", typo, "--create", "event", "show"});
    EXPECT_EQ(made.exitCode, 0) << made.err;
    EXPECT_EQ(made.out, "no event\n");
    // Once the store exists, the same command works without --create.
    EXPECT_EQ(runCloudCommand({"admin", "--data-dir", typo, "event", "show"}).exitCode, 0);
}

TEST(AdminStore, ABackupTakenWhileServingRestoresEveryValue) {
    const TempDir dir;
    const std::string data = (dir.path() / "cloud").string();
    const std::string backup = (dir.path() / "backup.sqlite3").string();
    // Declared outside the block because its uid is compared after the first service is gone.
    PlayerSession player;
    {
        CloudServiceProcess service({"--data-dir", data});
        CloudClient client(service.port());
        player = client.signIn(deviceKey(1), "Ann");
        ASSERT_EQ(client.put("/v1/db/users/" + player.uid + "/score", 450, player.token).status,
                  200);
        const CommandResult taken =
            runCloudCommand({"admin", "--data-dir", data, "backup", "--to", backup});
        ASSERT_EQ(taken.exitCode, 0) << taken.err;
        EXPECT_EQ(taken.out, "backed up sqlite " + data + "/cloud.sqlite3 to " + backup + "\n");
        // Written after the backup, so finding 450 later proves that the restored data comes from
        // the backup and not from the live store.
        ASSERT_EQ(client.put("/v1/db/users/" + player.uid + "/score", 999, player.token).status,
                  200);
    }
    // SQLite keeps recent writes in a -wal file beside the database; a backup that needed one
    // would be incomplete when copied alone.
    EXPECT_FALSE(std::filesystem::exists(backup + "-wal")) << "the backup is one file";
    const std::string fresh = (dir.path() / "restored").string();
    const CommandResult restored =
        runCloudCommand({"admin", "--data-dir", fresh, "restore", "--from", backup});
    ASSERT_EQ(restored.exitCode, 0) << restored.err;
    CloudServiceProcess service({"--data-dir", fresh});
    CloudClient client(service.port());
    // Signing in with the same device key is what leads back to the account; a store without it
    // could not return the old uid.
    const PlayerSession again = client.signIn(deviceKey(1), "Ann");
    EXPECT_EQ(again.uid, player.uid) << "the device finds its account in the restored store";
    EXPECT_EQ(client.profileValue(again, "score"), 450) << "the value at the time of the backup";

    // A plain text file stands in for a wrong path, and the restore is tried on the directory the
    // second service is using.
    const std::string notAStore = (dir.path() / "notes.txt").string();
    std::ofstream(notAStore) << "hello";
    EXPECT_EQ(
        runCloudCommand({"admin", "--data-dir", fresh, "restore", "--from", notAStore}).exitCode,
        1);
    EXPECT_EQ(client.profileValue(again, "score"), 450) << "a refused restore changes nothing";
}

}  // namespace
}  // namespace leap::test
