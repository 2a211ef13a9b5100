/*
 * Implements the cloud store's operations on one SQLite file. Changes run as callbacks given to
 * the engine's writer, while plain reads borrow a connection from its readers, with a
 * ReadTransaction where several statements must agree. Every change to the scores table has to be
 * matched by a change to rank_counts in the same callback, because leaderboard() computes ranks
 * from both. The constructor brings the schema up to date before the writer opens the file, so the
 * operations can rely on the tables being there.
 */
#include "cloud/store/sqlite_cloud_store.hpp"

#include <sys/statvfs.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "cloud/store/rank_counts.hpp"
#include "cloud/store/seeded_player.hpp"
#include "cloud/store/sqlite_schema.hpp"
#include "cloud/store/store_documents.hpp"
#include "cloud/store/store_sql.hpp"
#include "cloud/store/switch_seed.hpp"
#include "cloud/tree/switch_keys.hpp"

namespace leap::cloud {

namespace {

/// A read that sees one snapshot of the file from its first to its last statement.
class ReadTransaction final {
public:
    // A plain BEGIN takes no lock; the snapshot starts with the first SELECT. Declare this after
    // the lent connection and before the queries: destruction then runs backwards, so the queries
    // finish first, the transaction ends next, and the connection goes back last.
    explicit ReadTransaction(SqliteDb& db) : db_(db) { db_.exec("BEGIN"); }
    ~ReadTransaction() {
        try {
            db_.exec("COMMIT");
        } catch (const StoreError&) {
            // A read has nothing to keep; the next BEGIN starts afresh.
        }
    }
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    SqliteDb& db_;
};

/// Brings the file's schema up to date; answers the file.
const std::filesystem::path& migrated(const std::filesystem::path& file) {
    SqliteDb db(file);
    // Takes the write lock before the version is read, so two processes starting together cannot
    // both find the same old version and apply a step twice.
    db.exec("BEGIN IMMEDIATE");
    try {
        db.exec(
            "CREATE TABLE IF NOT EXISTS schema_migrations ("
            " version INTEGER PRIMARY KEY, applied_at INTEGER NOT NULL)");
        std::int64_t current = 0;
        {
            // The block ends the query before the steps run, so no open read stands in the way of
            // a statement that alters or drops a table.
            SqliteQuery query(db, "SELECT coalesce(max(version), 0) FROM schema_migrations");
            if (query.next()) {
                current = query.integer(0);
            }
        }
        const auto steps = sqliteMigrations();
        // A file written by a newer program is refused, since this one does not know what its
        // later steps changed.
        if (!steps.empty() && current > steps.back().version) {
            throw StoreError("sqlite: " + file.string() + " has schema version " +
                             std::to_string(current) + ", newer than this program's " +
                             std::to_string(steps.back().version));
        }
        for (const Migration& step : steps) {
            // A file at version 2 with steps 1 to 4 runs 3 and 4, and each is recorded beside its
            // own changes. This relies on the steps being sorted, oldest first.
            if (step.version <= current) {
                continue;
            }
            db.exec(step.sql);
            SqliteQuery(db,
                        "INSERT INTO schema_migrations (version, applied_at)"
                        " VALUES (?1, unixepoch())")
                .bind(1, step.version)
                .run();
        }
        // Runs at every start and not only after a new step, so the statement must cope with rows
        // that are already there.
        db.exec(switchSeedSql().c_str());
        db.exec("COMMIT");
    } catch (...) {
        // SQLite undoes schema changes as well, so a failing step leaves the file at the version
        // it had, with none of the earlier steps of this run kept.
        db.exec("ROLLBACK");
        throw;
    }
    return file;
}

// A column name cannot be a bound parameter, so there is one statement text per profile field,
// built on first use and kept for the life of the process. The names come from the fixed field
// table and not from a request. `field` indexes the array directly and must be below
// kProfileFields.size().
const std::string& profileUpdateSql(std::size_t field) {
    static const auto sql = [] {
        std::array<std::string, kProfileFields.size()> texts;
        for (std::size_t i = 0; i < kProfileFields.size(); ++i) {
            texts[i] = "UPDATE profiles SET " + std::string(kProfileFields[i].column) +
                       " = ?1 WHERE account_id = ?2";
        }
        return texts;
    }();
    return sql[field];
}

const std::string& profileSelect() {
    static const std::string sql = profileSelectSql(ParameterStyle::QUESTION);
    return sql;
}

// The statement that counts a seeded batch on one level. Slot 0 stays empty because level 0 is the
// scores themselves, so `level` must be from 1 to kCountedLevels.
const std::string& seedCounts(int level) {
    static const auto sql = [] {
        std::array<std::string, kCountedLevels + 1> texts;
        for (int l = 1; l <= kCountedLevels; ++l) {
            texts[static_cast<std::size_t>(l)] = seedCountsSql(l, ParameterStyle::QUESTION);
        }
        return texts;
    }();
    return sql[static_cast<std::size_t>(level)];
}

// Counts the entries of a board that rank above `key`, in one statement with a range for each
// level. It reads both scores and rank_counts, so the caller needs a snapshot for the answer to
// fit its other reads.
std::int64_t entriesAhead(SqliteDb& db, std::int64_t board, std::int64_t key) {
    static const std::string sql = entriesAheadSql(ParameterStyle::QUESTION);
    SqliteQuery query(db, sql.c_str());
    query.bind(1, board);
    for (const PrefixRange& range : rangesAhead(key)) {
        // Parameter 1 is the board and each level has two after it: level 0 uses 2 and 3, level 7
        // uses 16 and 17. The top level has no upper end, so 17 stays unbound, which SQLite treats
        // as NULL.
        query.bind(2 + 2 * range.level, range.above);
        if (range.upTo) {
            query.bind(3 + 2 * range.level, *range.upTo);
        }
    }
    return query.next() ? query.integer(0) : 0;
}

// Writes one seeded player: account, profile and a score per board. It leaves rank_counts alone;
// seedPlayers() adds the counts for the whole batch afterwards, in the same callback.
// `player.scores` must have an entry for each board of the plan.
void insertSeeded(SqliteDb& db, const SeedPlan& plan, const SeededPlayer& player, std::int64_t id) {
    SqliteQuery(db,
                "INSERT INTO accounts (id, uid, device_key_hash, display_name, push_token,"
                " message_cursor, created_at) VALUES (?1, ?2, ?3, ?4, ?5, 0, unixepoch())")
        .bind(1, id)
        .bind(2, player.uid)
        .bind(3, player.deviceKeyHash)
        .bind(4, player.displayName)
        .bind(5, player.pushToken)
        .run();
    SqliteQuery(db, "INSERT INTO profiles (account_id, coins, gems) VALUES (?1, ?2, ?3)")
        .bind(1, id)
        .bind(2, player.coins)
        .bind(3, player.gems)
        .run();
    for (std::size_t b = 0; b < plan.boards.size(); ++b) {
        SqliteQuery(db,
                    "INSERT INTO scores (account_id, board, value, rank_key)"
                    " VALUES (?1, ?2, ?3, ?4)")
            .bind(1, id)
            .bind(2, plan.boards[b].storeId())
            .bind(3, player.scores[b])
            .bind(4, rankKey(player.scores[b], id))
            .run();
    }
}

// Adds each delta to its stored count. Call it in the same writer callback as the change to scores
// that caused it, or ranks will drift from the entries. An entry with key 515, for example, is
// counted under prefix 2 on level 1 (515 >> 8) and under prefix 0 on levels 2 to 7.
void applyCountChanges(SqliteDb& db, std::int64_t boardId,
                       const std::vector<CountChange>& changes) {
    for (const CountChange& change : changes) {
        // `excluded.n` is the delta just offered: a stored 5 with delta -1 becomes 4, and a prefix
        // without a row starts at the delta.
        SqliteQuery(db,
                    "INSERT INTO rank_counts (board, level, prefix, n) VALUES (?1, ?2, ?3, ?4)"
                    " ON CONFLICT (board, level, prefix) DO UPDATE SET n = n + excluded.n")
            .bind(1, boardId)
            .bind(2, change.level)
            .bind(3, change.prefix)
            .bind(4, change.delta)
            .run();
        // Only a decrease can bring a count to zero. Removing such rows keeps the table to
        // prefixes that still have entries.
        if (change.delta < 0) {
            SqliteQuery(db,
                        "DELETE FROM rank_counts WHERE board = ?1 AND level = ?2"
                        " AND prefix = ?3 AND n = 0")
                .bind(1, boardId)
                .bind(2, change.level)
                .bind(3, change.prefix)
                .run();
        }
    }
}

/// The account of a user id and whether it is banned; nothing when there is none.
std::optional<std::pair<std::int64_t, bool>> accountOf(SqliteDb& db, const std::string& uid) {
    SqliteQuery query(db, "SELECT id, banned FROM accounts WHERE uid = ?1");
    query.bind(1, uid);
    if (!query.next()) {
        return std::nullopt;
    }
    return std::pair{query.integer(0), query.integer(1) != 0};
}

/// Takes an account's scores off the boards into banned_scores, or puts them back.
void moveScores(SqliteDb& db, std::int64_t accountId, bool toBanned) {
    // The rows are collected first, so the SELECT is finished before the loop and the final DELETE
    // change the tables.
    std::vector<std::pair<std::int64_t, std::int32_t>> entries;
    {
        SqliteQuery query(db, toBanned ? "SELECT board, value FROM scores WHERE account_id = ?1"
                                       : "SELECT board, value FROM banned_scores"
                                         " WHERE account_id = ?1");
        query.bind(1, accountId);
        while (query.next()) {
            entries.emplace_back(query.integer(0), static_cast<std::int32_t>(query.integer(1)));
        }
    }
    for (const auto& [board, value] : entries) {
        // banned_scores keeps only the value. The key depends on value and account alone, so
        // lifting a ban gives the entry the same key, and with it the same order among the others,
        // as before.
        const std::int64_t key = rankKey(value, accountId);
        if (toBanned) {
            SqliteQuery(db,
                        "INSERT INTO banned_scores (account_id, board, value) VALUES (?1, ?2, ?3)")
                .bind(1, accountId)
                .bind(2, board)
                .bind(3, value)
                .run();
            applyCountChanges(db, board, countChanges(key, std::nullopt));
        } else {
            SqliteQuery(db,
                        "INSERT INTO scores (account_id, board, value, rank_key)"
                        " VALUES (?1, ?2, ?3, ?4)")
                .bind(1, accountId)
                .bind(2, board)
                .bind(3, value)
                .bind(4, key)
                .run();
            applyCountChanges(db, board, countChanges(std::nullopt, key));
        }
    }
    // The source rows go last, after each has been written to the other table. A failure on the
    // way must undo the whole callback, or a score would stand in both.
    SqliteQuery(db, toBanned ? "DELETE FROM scores WHERE account_id = ?1"
                             : "DELETE FROM banned_scores WHERE account_id = ?1")
        .bind(1, accountId)
        .run();
}

/// Free space below which the store does not call itself ready, in bytes.
constexpr unsigned long long kMinFreeBytes = 256ULL * 1024;

}  // namespace

// The writer's argument calls migrated(), so the schema is current before that connection opens.
// The path is made absolute first because a bare file name has an empty parent, which
// checkWritable() could not ask about free space.
SqliteEngine::SqliteEngine(const std::filesystem::path& file)
    : writer(migrated(file)),
      readers(file),
      directory(std::filesystem::absolute(file).parent_path()) {}

// Finds the account of a device key or creates it, then stores a login code for it, all in one
// callback. The answer is empty only when a new account was needed and not allowed. A known
// account keeps its stored name; `displayName` is used for a new one only.
template <>
std::optional<AccountRef> SqlCloudStore<SqliteEngine>::signIn(
    const std::string& deviceKeyHash, const std::string& displayName, const NewAccount& fresh,
    const std::string& codeHash, UnixSeconds codeExpiresAt, UnixSeconds now) {
    AccountRef account;
    bool refused = false;
    engine_.writer.run([&](SqliteDb& db) {
        SqliteQuery(db, "DELETE FROM auth_codes WHERE expires_at <= ?1").bind(1, now).run();
        {
            SqliteQuery find(db,
                             "SELECT id, uid, display_name FROM accounts"
                             " WHERE device_key_hash = ?1");
            find.bind(1, deviceKeyHash);
            if (find.next()) {
                account = {find.integer(0), find.text(1), find.text(2)};
            }
        }
        // An id of 0 means that no account was found. The permission is asked only then, so a
        // known device is not turned away by it, and an empty function means no restriction.
        if (account.id == 0 && fresh.allowed && !fresh.allowed()) {
            refused = true;
            return;
        }
        if (account.id == 0) {
            // The message cursor starts at the newest message id, or 0 when there are none, so a
            // new account does not receive messages sent before it existed.
            SqliteQuery insert(db,
                               "INSERT INTO accounts (uid, device_key_hash, display_name,"
                               " push_token, message_cursor, created_at) VALUES (?1, ?2, ?3, ?4,"
                               " (SELECT coalesce(max(id), 0) FROM push_messages), ?5)"
                               " RETURNING id");
            insert.bind(1, fresh.uid)
                .bind(2, deviceKeyHash)
                .bind(3, displayName)
                .bind(4, fresh.pushToken)
                .bind(5, now);
            if (!insert.next()) {
                throw StoreError("sqlite: the new account got no id");
            }
            account = {insert.integer(0), fresh.uid, displayName};
            SqliteQuery(db, "INSERT INTO profiles (account_id) VALUES (?1)")
                .bind(1, account.id)
                .run();
        }
        SqliteQuery(db,
                    "INSERT INTO auth_codes (code_hash, account_id, expires_at)"
                    " VALUES (?1, ?2, ?3)")
            .bind(1, codeHash)
            .bind(2, account.id)
            .bind(3, codeExpiresAt)
            .run();
    });
    return refused ? std::nullopt : std::optional(account);
}

// Trades a login code for a session. Code and session change in one callback, so a code is not
// used up without its session being stored.
template <>
std::optional<SessionInfo> SqlCloudStore<SqliteEngine>::exchangeCode(const std::string& codeHash,
                                                                     const std::string& tokenHash,
                                                                     UnixSeconds now,
                                                                     UnixSeconds sessionExpiresAt) {
    std::optional<SessionInfo> session;
    engine_.writer.run([&](SqliteDb& db) {
        std::int64_t accountId = 0;
        {
            // Deleting and reading in one statement makes the code single-use: a second exchange
            // finds no row. An expired code is deleted too but opens nothing, and a code whose
            // expiry equals `now` counts as expired, as in signIn().
            SqliteQuery use(db,
                            "DELETE FROM auth_codes WHERE code_hash = ?1"
                            " RETURNING account_id, expires_at");
            use.bind(1, codeHash);
            if (!use.next() || use.integer(1) <= now) {
                return;
            }
            accountId = use.integer(0);
        }
        SqliteQuery(db,
                    "INSERT INTO sessions (token_hash, account_id, created_at, expires_at)"
                    " VALUES (?1, ?2, ?3, ?4)")
            .bind(1, tokenHash)
            .bind(2, accountId)
            .bind(3, now)
            .bind(4, sessionExpiresAt)
            .run();
        // Runs after the insert so that the new session counts as the newest. With a limit of 3
        // and sessions 4, 5, 6 and the new 7, number 4 is removed. Expired sessions of the account
        // go at the same time.
        SqliteQuery(db,
                    "DELETE FROM sessions WHERE account_id = ?1 AND (expires_at <= ?2 OR"
                    " token_hash NOT IN (SELECT token_hash FROM sessions WHERE account_id = ?1"
                    " ORDER BY seq DESC LIMIT ?3))")
            .bind(1, accountId)
            .bind(2, now)
            .bind(3, kMaxSessionsPerAccount)
            .run();
        SqliteQuery account(db, "SELECT uid, display_name, push_token FROM accounts WHERE id = ?1");
        account.bind(1, accountId);
        if (account.next()) {
            session =
                SessionInfo{account.text(0), account.text(1), account.text(2), sessionExpiresAt};
        }
    });
    return session;
}

// Looks up a session that has not expired; expired rows are skipped here, not deleted. A banned
// account still gets an answer, with the flag set, so the caller has to act on it.
template <>
std::optional<SessionOwner> SqlCloudStore<SqliteEngine>::findSession(const std::string& tokenHash,
                                                                     UnixSeconds now) {
    auto db = engine_.readers.lend();
    SqliteQuery query(*db,
                      "SELECT s.account_id, a.uid, a.banned FROM sessions s"
                      " JOIN accounts a ON a.id = s.account_id"
                      " WHERE s.token_hash = ?1 AND s.expires_at > ?2");
    query.bind(1, tokenHash).bind(2, now);
    if (!query.next()) {
        return std::nullopt;
    }
    return SessionOwner{query.integer(0), query.text(1), query.integer(2) != 0};
}

template <>
void SqlCloudStore<SqliteEngine>::rename(std::int64_t accountId, const std::string& displayName) {
    engine_.writer.run([&](SqliteDb& db) {
        SqliteQuery(db, "UPDATE accounts SET display_name = ?1 WHERE id = ?2")
            .bind(1, displayName)
            .bind(2, accountId)
            .run();
    });
}

template <>
nlohmann::json SqlCloudStore<SqliteEngine>::profile(const std::string& uid) {
    auto db = engine_.readers.lend();
    // The account and its scores are read by two statements; the snapshot keeps a write between
    // them from mixing old and new values.
    ReadTransaction snapshot(*db);
    std::int64_t accountId = 0;
    std::string displayName;
    ProfileValues values;
    {
        SqliteQuery query(*db, profileSelect().c_str());
        query.bind(1, uid);
        if (!query.next()) {
            // Becomes a JSON null, which is how a caller tells an unknown user id from a profile
            // with few values.
            return nullptr;
        }
        accountId = query.integer(0);
        displayName = query.text(1);
        for (std::size_t i = 0; i < kProfileFields.size(); ++i) {
            // The first two columns are the account id and the name, so field 0 is in column 2.
            // The select must list the fields in the order of kProfileFields.
            const int column = static_cast<int>(i) + 2;
            // A field that was not set keeps the empty value it has in `values`.
            if (query.isNull(column)) {
                continue;
            }
            values[i] = profileValue(i, query.integer(column), query.text(column));
        }
    }
    std::vector<std::pair<std::int64_t, std::int32_t>> scores;
    SqliteQuery query(*db, "SELECT board, value FROM scores WHERE account_id = ?1 ORDER BY board");
    query.bind(1, accountId);
    while (query.next()) {
        scores.emplace_back(query.integer(0), static_cast<std::int32_t>(query.integer(1)));
    }
    return profileDocument(displayName, values, scores);
}

template <>
void SqlCloudStore<SqliteEngine>::writeProfileField(std::int64_t accountId, std::size_t field,
                                                    const nlohmann::json& value) {
    engine_.writer.run([&](SqliteDb& db) {
        SqliteQuery update(db, profileUpdateSql(field).c_str());
        // Values with an integer form are bound as integers and the rest as text. get_ref throws
        // when the value is not a string, so other JSON types must be turned away before this
        // call.
        if (const auto integer = integerColumn(value)) {
            update.bind(1, *integer);
        } else {
            update.bind(1, value.get_ref<const std::string&>());
        }
        update.bind(2, accountId).run();
    });
}

// Sets a score and moves its entry in the rank counts. The new value replaces the old one even
// when it is lower; keeping the best is left to the caller.
template <>
void SqlCloudStore<SqliteEngine>::writeScore(std::int64_t accountId, const Board& board,
                                             std::int32_t value) {
    const std::int64_t boardId = board.storeId();
    const std::int64_t key = rankKey(value, accountId);
    engine_.writer.run([&](SqliteDb& db) {
        {
            // A ban that came after the request was let in.
            SqliteQuery banned(db, "SELECT banned FROM accounts WHERE id = ?1");
            banned.bind(1, accountId);
            if (!banned.next() || banned.integer(0) != 0) {
                return;
            }
        }
        std::optional<std::int64_t> before;
        {
            SqliteQuery old(db, "SELECT rank_key FROM scores WHERE account_id = ?1 AND board = ?2");
            old.bind(1, accountId).bind(2, boardId);
            if (old.next()) {
                before = old.integer(0);
            }
        }
        // The key comes from the value and the account, so an equal key means an equal score and
        // nothing needs writing. Without an earlier score `before` is empty and never equals a
        // key.
        if (before == key) {
            return;
        }
        SqliteQuery(db,
                    "INSERT INTO scores (account_id, board, value, rank_key)"
                    " VALUES (?1, ?2, ?3, ?4) ON CONFLICT (account_id, board)"
                    " DO UPDATE SET value = excluded.value, rank_key = excluded.rank_key")
            .bind(1, accountId)
            .bind(2, boardId)
            .bind(3, value)
            .bind(4, key)
            .run();
        // On a first score `before` is empty, so counts are only added. Otherwise the old key's
        // prefixes lose the entry that the new key's gain.
        applyCountChanges(db, boardId, countChanges(before, key));
    });
}

template <>
std::optional<EventRecord> SqlCloudStore<SqliteEngine>::event() {
    auto db = engine_.readers.lend();
    SqliteQuery query(*db, "SELECT event_id, closing_date FROM event_record WHERE singleton = 1");
    if (!query.next()) {
        return std::nullopt;
    }
    return EventRecord{static_cast<std::int32_t>(query.integer(0)), query.text(1)};
}

template <>
void SqlCloudStore<SqliteEngine>::setEvent(const EventRecord& record) {
    engine_.writer.run([&](SqliteDb& db) {
        // The fixed singleton value makes a second event overwrite the first, so there is at most
        // one row for event() to find.
        SqliteQuery(
            db,
            "INSERT INTO event_record (singleton, event_id, closing_date) VALUES (1, ?1, ?2)"
            " ON CONFLICT (singleton) DO UPDATE SET event_id = excluded.event_id,"
            " closing_date = excluded.closing_date")
            .bind(1, record.id)
            .bind(2, record.closingDate)
            .run();
    });
}

template <>
bool SqlCloudStore<SqliteEngine>::clearEvent() {
    bool removed = false;
    engine_.writer.run([&](SqliteDb& db) {
        SqliteQuery(db, "DELETE FROM event_record").run();
        // changes() reports on the latest statement that changed rows, so it has to be read right
        // after the DELETE.
        removed = db.changes() > 0;
    });
    return removed;
}

template <>
std::vector<SwitchValue> SqlCloudStore<SqliteEngine>::switches() {
    // Starts from the full list of known switches without values and fills in the stored ones. A
    // stored row whose node and key are not in that list is left out of the answer.
    std::vector<SwitchValue> result = unsetSwitches();
    auto db = engine_.readers.lend();
    SqliteQuery query(*db, "SELECT node, key, kind, int_value, text_value FROM ad_switches");
    while (query.next()) {
        const std::string node = query.text(0);
        const std::string key = query.text(1);
        for (SwitchValue& known : result) {
            if (known.node == node && known.key == key) {
                known.value = fromStoredScalar(
                    {query.text(2),
                     query.isNull(3) ? std::nullopt : std::optional(query.integer(3)),
                     query.isNull(4) ? std::nullopt : std::optional(query.text(4))});
            }
        }
    }
    return result;
}

template <>
void SqlCloudStore<SqliteEngine>::setSwitch(std::string_view node, std::string_view key,
                                            const nlohmann::json& value) {
    const StoredScalar stored = toStoredScalar(value);
    engine_.writer.run([&](SqliteDb& db) {
        // Both value columns are written each time, the unused one as NULL, so a switch that goes
        // from a number to a text does not keep its old number.
        SqliteQuery upsert(db,
                           "INSERT INTO ad_switches (node, key, kind, int_value, text_value)"
                           " VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (node, key) DO UPDATE SET"
                           " kind = excluded.kind, int_value = excluded.int_value,"
                           " text_value = excluded.text_value");
        upsert.bind(1, node).bind(2, key).bind(3, stored.kind);
        if (stored.integer) {
            upsert.bind(4, *stored.integer);
        } else {
            upsert.bindNull(4);
        }
        if (stored.text) {
            upsert.bind(5, *stored.text);
        } else {
            upsert.bindNull(5);
        }
        upsert.run();
    });
}

// Reads the top rows and, when the caller is not among them, works out the caller's own rank from
// the counts. Banned accounts need no filter, since moveScores() has taken their entries out of
// scores.
template <>
LeaderboardPage SqlCloudStore<SqliteEngine>::leaderboard(
    const Board& board, int limit, std::optional<std::int64_t> callerAccountId) {
    const std::int64_t boardId = board.storeId();
    LeaderboardPage page;
    auto db = engine_.readers.lend();
    // The rows, the caller's key and the counts come from different statements; without one
    // snapshot, a score written in between could give a rank that contradicts the rows.
    ReadTransaction snapshot(*db);
    {
        SqliteQuery top(*db,
                        "SELECT s.account_id, s.value, a.display_name FROM scores s"
                        " JOIN accounts a ON a.id = s.account_id WHERE s.board = ?1"
                        " ORDER BY s.rank_key DESC LIMIT ?2");
        top.bind(1, boardId).bind(2, limit);
        while (top.next()) {
            const bool own = callerAccountId == top.integer(0);
            // The rank is the number of rows collected so far plus one, so the first row gets 1.
            // Equal scores still get different ranks, as the key orders ties by account.
            page.rows.push_back({static_cast<std::int64_t>(page.rows.size()) + 1, top.text(2),
                                 static_cast<std::int32_t>(top.integer(1)), own});
            if (own) {
                page.me = OwnRank{page.rows.back().rank, page.rows.back().value};
            }
        }
    }
    // The separate lookup is needed only for a caller who was not found in the top rows.
    if (!callerAccountId || page.me) {
        return page;
    }
    std::int64_t key = 0;
    std::int32_t value = 0;
    {
        SqliteQuery own(*db,
                        "SELECT rank_key, value FROM scores WHERE account_id = ?1 AND board = ?2");
        own.bind(1, *callerAccountId).bind(2, boardId);
        if (!own.next()) {
            return page;
        }
        key = own.integer(0);
        value = static_cast<std::int32_t>(own.integer(1));
    }
    // The rank is one more than the entries ahead: with 40 ahead, the caller is 41st.
    page.me = OwnRank{entriesAhead(*db, boardId, key) + 1, value};
    return page;
}

// Stores a message once for all accounts. Who still has to receive it follows from each account's
// cursor, so sending costs one row however many players there are.
template <>
std::int64_t SqlCloudStore<SqliteEngine>::sendMessage(const std::string& from,
                                                      const std::string& text, UnixSeconds now) {
    std::int64_t id = 0;
    engine_.writer.run([&](SqliteDb& db) {
        SqliteQuery insert(db,
                           "INSERT INTO push_messages (sender, body, sent_at) VALUES (?1, ?2, ?3)"
                           " RETURNING id");
        insert.bind(1, from).bind(2, text).bind(3, now);
        if (insert.next()) {
            id = insert.integer(0);
        }
    });
    return id;
}

template <>
std::vector<PushMessage> SqlCloudStore<SqliteEngine>::takeMessages(std::int64_t accountId,
                                                                   int limit) {
    // An account with cursor 7 and messages up to 9 is due 8 and 9, oldest first. With a limit of
    // 1 it gets 8 now and 9 on the next call. An unknown account matches no row.
    static constexpr const char* kPending =
        "SELECT m.id, m.sender, m.body, m.sent_at FROM push_messages m, accounts a"
        " WHERE a.id = ?1 AND m.id > a.message_cursor ORDER BY m.id LIMIT ?2";
    {
        // Most polls find nothing; they need not wait for a commit.
        auto db = engine_.readers.lend();
        SqliteQuery pending(*db, kPending);
        pending.bind(1, accountId).bind(2, 1);
        if (!pending.next()) {
            return {};
        }
    }
    std::vector<PushMessage> messages;
    // The messages are read again here, because another poll for the same account may have taken
    // them since the check. Reading and moving the cursor in one callback keeps two polls from
    // handing out the same message.
    engine_.writer.run([&](SqliteDb& db) {
        // The list lives outside the callback, so clearing it first keeps only this run's rows,
        // even if the callback is run again.
        messages.clear();
        {
            SqliteQuery pending(db, kPending);
            pending.bind(1, accountId).bind(2, limit);
            while (pending.next()) {
                messages.push_back(
                    {pending.integer(0), pending.text(1), pending.text(2), pending.integer(3)});
            }
        }
        // back() needs at least one message. The cursor goes to the last one returned and not to
        // the newest stored, so those beyond the limit stay due.
        if (!messages.empty()) {
            SqliteQuery(db, "UPDATE accounts SET message_cursor = ?1 WHERE id = ?2")
                .bind(1, messages.back().id)
                .bind(2, accountId)
                .run();
        }
    });
    return messages;
}

// Finds accounts by exact user id or exact display name, at most 50 in order of account id.
// Several accounts can share a name, hence a list. The session count leaves out expired ones.
template <>
std::vector<AccountSummary> SqlCloudStore<SqliteEngine>::findAccounts(const std::string& uidOrName,
                                                                      UnixSeconds now) {
    std::vector<AccountSummary> found;
    {
        // The block gives the reader back before profile() borrows one for each account, so this
        // call does not hold two at once.
        auto db = engine_.readers.lend();
        SqliteQuery query(*db,
                          "SELECT uid, display_name, push_token, created_at,"
                          " (SELECT count(*) FROM sessions s WHERE s.account_id = a.id"
                          " AND s.expires_at > ?2), banned FROM accounts a"
                          " WHERE a.uid = ?1 OR a.display_name = ?1 ORDER BY a.id LIMIT 50");
        query.bind(1, uidOrName).bind(2, now);
        while (query.next()) {
            found.push_back({query.text(0), query.text(1), query.text(2), query.integer(3),
                             query.integer(4), query.integer(5) != 0, nullptr});
        }
    }
    for (AccountSummary& account : found) {
        account.profile = profile(account.uid);
    }
    return found;
}

template <>
void SqlCloudStore<SqliteEngine>::seedPlayers(const SeedPlan& plan) {
    // The drawer lives outside the loop, so later batches continue its random sequence and do not
    // repeat the players of the first.
    SeedDrawer drawer(plan.randomSeed);
    for (std::int64_t done = 0; done < plan.players; done += kSeedBatchPlayers) {
        // The last batch takes what is left: 2500 players in batches of 1000 would be 1000, 1000
        // and 500.
        const std::int64_t count = std::min(kSeedBatchPlayers, plan.players - done);
        // Each batch is a write of the group commit like any other, so the service's own
        // writes go on between batches. Its ids follow whatever the service made meanwhile.
        engine_.writer.run([&](SqliteDb& db) {
            std::int64_t firstId = 1;
            {
                // Read inside the callback, so no other write can take these ids before the batch
                // is stored. An empty table starts at 1.
                SqliteQuery last(db, "SELECT coalesce(max(id), 0) + 1 FROM accounts");
                if (last.next()) {
                    firstId = last.integer(0);
                }
            }
            for (std::int64_t i = 0; i < count; ++i) {
                insertSeeded(db, plan, drawer.next(firstId + i, plan.boards.size()), firstId + i);
            }
            // Counts the finished batch by its range of ids, one statement per level, in place of
            // several updates per score. It must follow the inserts and cover exactly these ids,
            // or entries would be missed or counted twice.
            for (int level = 1; level <= kCountedLevels; ++level) {
                SqliteQuery(db, seedCounts(level).c_str())
                    .bind(1, firstId)
                    .bind(2, firstId + count - 1)
                    .run();
            }
        });
        // Another process's writer (the service's, when an operator seeds) polls for the
        // lock every millisecond: a short gap lets it in between two batches.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

template <>
void SqlCloudStore<SqliteEngine>::checkWritable() {
    // A small write may still fit in the log's pages when nothing larger does.
    struct statvfs disk {};
    // Multiplies the blocks open to ordinary users by the block size. If statvfs() fails, the
    // check goes on to the write below, which then decides alone.
    if (::statvfs(engine_.directory.c_str(), &disk) == 0 &&
        disk.f_bavail * disk.f_frsize < kMinFreeBytes) {
        throw StoreError("sqlite: the disk of " + engine_.directory.string() + " is full");
    }
    // The probe goes through the same writer as real changes and overwrites a single row, so
    // frequent checks do not make the table grow.
    engine_.writer.run([](SqliteDb& db) {
        db.exec(
            "INSERT INTO store_probe (singleton, checked_at) VALUES (1, unixepoch())"
            " ON CONFLICT (singleton) DO UPDATE SET checked_at = excluded.checked_at");
    });
}

// Sets or lifts a ban and moves the account's scores to match. The answer tells whether the
// account exists, so it is true also when nothing had to change.
template <>
bool SqlCloudStore<SqliteEngine>::setBanned(const std::string& uid, bool banned) {
    bool found = false;
    engine_.writer.run([&](SqliteDb& db) {
        const auto account = accountOf(db, uid);
        found = account.has_value();
        // Stops a repeated ban or unban before moveScores(), which expects the scores to be on the
        // side they are leaving.
        if (!account || account->second == banned) {
            return;
        }
        SqliteQuery(db, "UPDATE accounts SET banned = ?1 WHERE id = ?2")
            .bind(1, banned ? 1 : 0)
            .bind(2, account->first)
            .run();
        // Flag and scores change in one callback. writeScore() checks the flag in its own
        // callback, so a late score cannot put a banned account back on a board.
        moveScores(db, account->first, banned);
    });
    return found;
}

// Removes an account's score from one board, whether the account is banned or not. The answer is
// false when the user id is unknown or there was no score to remove.
template <>
bool SqlCloudStore<SqliteEngine>::removeScore(const std::string& uid, const Board& board) {
    bool removed = false;
    engine_.writer.run([&](SqliteDb& db) {
        const auto account = accountOf(db, uid);
        if (!account) {
            return;
        }
        std::optional<std::int64_t> key;
        {
            // The deleted row returns its key, which is needed to take the entry out of the
            // counts; after the DELETE it could no longer be looked up.
            SqliteQuery query(db,
                              "DELETE FROM scores WHERE account_id = ?1 AND board = ?2"
                              " RETURNING rank_key");
            query.bind(1, account->first).bind(2, board.storeId());
            if (query.next()) {
                key = query.integer(0);
            }
        }
        if (key) {
            applyCountChanges(db, board.storeId(), countChanges(key, std::nullopt));
        }
        // A banned account's score waits in this table, and leaving it there would bring it back
        // when the ban is lifted. These rows are not in rank_counts, so no count changes.
        SqliteQuery(db, "DELETE FROM banned_scores WHERE account_id = ?1 AND board = ?2")
            .bind(1, account->first)
            .bind(2, board.storeId())
            .run();
        // changes() refers to the DELETE just above, while `key` tells about the one before it;
        // either is enough.
        removed = key.has_value() || db.changes() > 0;
    });
    return removed;
}

}  // namespace leap::cloud
