/*
 * Carries out the store's calls as SQL over pooled libpqxx connections, each call in a lambda that
 * borrows one connection. A score write changes the player's row at once but only queues the
 * matching changes to the rank counts; a background fold adds the queue to the totals, and the
 * leaderboard query is given the queue's table as well. Writers of one account's scores first lock
 * its account row, which puts score writes, bans and removals in sequence. Results leave the
 * lambdas through captured variables.
 */
#include "cloud/store/postgres_cloud_store.hpp"

#include <pqxx/pqxx>

#include <cstdio>
#include <random>
#include <sstream>

#include "cloud/store/postgres_schema.hpp"
#include "cloud/store/rank_counts.hpp"
#include "cloud/store/seeded_player.hpp"
#include "cloud/store/store_documents.hpp"
#include "cloud/store/store_sql.hpp"
#include "cloud/store/switch_seed.hpp"
#include "cloud/tree/switch_keys.hpp"

namespace leap::cloud {

namespace {

using Snapshot = pqxx::transaction<pqxx::repeatable_read, pqxx::read_only>;

/// Any number; all service processes take it before they migrate.
constexpr long long kMigrationLock = 0x4C45415043;

// Builds the statement name both for preparing it and for running it in `writeProfileField`, so
// the two cannot drift apart.
std::string updateFieldName(std::size_t field) {
    return "update_" + std::string(kProfileFields[field].column);
}

/// Every statement a connection prepares, by name.
void prepareStatements(pqxx::connection& connection) {
    // The comparison is strict: a session that expires at 100 is already gone when `now` is 100.
    connection.prepare("find_session",
                       "SELECT s.account_id, a.uid, a.banned FROM sessions s"
                       " JOIN accounts a ON a.id = s.account_id"
                       " WHERE s.token_hash = $1 AND s.expires_at > $2");
    // `profile` reads this result by position: account id, user id, then the columns of
    // kProfileFields in their order.
    connection.prepare("profile", profileSelectSql(ParameterStyle::DOLLAR));
    connection.prepare("profile_scores",
                       "SELECT board, value FROM scores WHERE account_id = $1 ORDER BY board");
    // SQL cannot take a column name as a parameter, so each profile field gets an UPDATE of its
    // own.
    for (std::size_t i = 0; i < kProfileFields.size(); ++i) {
        connection.prepare(updateFieldName(i), "UPDATE profiles SET " +
                                                   std::string(kProfileFields[i].column) +
                                                   " = $1 WHERE account_id = $2");
    }
    connection.prepare("lock_account", "SELECT 1 FROM accounts WHERE id = $1 FOR UPDATE");
    // The left join still yields a row, with a null key, when the account has no score on the
    // board. Only the account is locked, because PostgreSQL refuses FOR UPDATE on the nullable
    // side of an outer join.
    connection.prepare("lock_score",
                       "SELECT a.banned, s.rank_key FROM accounts a LEFT JOIN scores s"
                       " ON s.account_id = a.id AND s.board = $2 WHERE a.id = $1 FOR UPDATE OF a");
    // Parameters 1 to 4 are the score and 5 to 7 are parallel arrays of count changes. PostgreSQL
    // runs the upsert in the WITH part even though nothing selects from it, and the score is
    // stored even when the arrays are empty.
    connection.prepare("score_move",
                       "WITH moved AS (INSERT INTO scores (account_id, board, value, rank_key)"
                       " VALUES ($1, $2, $3, $4) ON CONFLICT (account_id, board)"
                       " DO UPDATE SET value = excluded.value, rank_key = excluded.rank_key)"
                       " INSERT INTO rank_count_deltas (board, level, prefix, delta)"
                       " SELECT $2, * FROM unnest($5::int[], $6::bigint[], $7::bigint[])");
    // The same upsert without the count changes, for `setBanned`, which queues them in a separate
    // statement.
    connection.prepare("score_upsert",
                       "INSERT INTO scores (account_id, board, value, rank_key)"
                       " VALUES ($1, $2, $3, $4) ON CONFLICT (account_id, board)"
                       " DO UPDATE SET value = excluded.value, rank_key = excluded.rank_key");
    connection.prepare("counts_pending",
                       "INSERT INTO rank_count_deltas (board, level, prefix, delta)"
                       " SELECT $1, * FROM unnest($2::int[], $3::bigint[], $4::bigint[])");
    // Empties the queue and adds up what it held for each count: +1, +1 and -1 come out as a
    // single +1. Sums of zero are left out of the result, but their rows are deleted all the same.
    connection.prepare("counts_take_pending",
                       "WITH taken AS (DELETE FROM rank_count_deltas"
                       " RETURNING board, level, prefix, delta)"
                       " SELECT board, level, prefix, sum(delta) FROM taken"
                       " GROUP BY board, level, prefix HAVING sum(delta) <> 0"
                       " ORDER BY board, level, prefix");
    // A count that has no row yet starts at its sum; an existing one has the sum added to it.
    connection.prepare(
        "counts_fold",
        "INSERT INTO rank_counts (board, level, prefix, n)"
        " SELECT * FROM unnest($1::bigint[], $2::int[], $3::bigint[], $4::bigint[])"
        " ON CONFLICT (board, level, prefix) DO UPDATE SET n = rank_counts.n + excluded.n");
    // Looks only at the counts a fold has just touched, so the whole table need not be searched
    // for zeros.
    connection.prepare("counts_tidy",
                       "DELETE FROM rank_counts WHERE n = 0 AND (board, level, prefix) IN"
                       " (SELECT * FROM unnest($1::bigint[], $2::int[], $3::bigint[]))");
    // Sorted by the rank key, which is computed from value and account id, and not by the value
    // alone. The same key decides who is ahead in "entries_ahead", so both queries must use it.
    connection.prepare("top",
                       "SELECT s.account_id, s.value, a.display_name FROM scores s"
                       " JOIN accounts a ON a.id = s.account_id WHERE s.board = $1"
                       " ORDER BY s.rank_key DESC LIMIT $2");
    connection.prepare("own_score",
                       "SELECT rank_key, value FROM scores WHERE account_id = $1 AND board = $2");
    // Its parameters are the board and then the bounds of the ranges from `rangesAhead`, in the
    // order `leaderboard` passes them.
    connection.prepare("entries_ahead",
                       entriesAheadSql(ParameterStyle::DOLLAR, "rank_count_deltas"));
    // An account's cursor is the id of the last message it was given, so what is pending are the
    // ids above it.
    connection.prepare("pending_messages",
                       "SELECT m.id, m.sender, m.body, m.sent_at FROM push_messages m, accounts a"
                       " WHERE a.id = $1 AND m.id > a.message_cursor ORDER BY m.id LIMIT $2");
}

void migrate(pqxx::connection& connection) {
    pqxx::work work(connection);
    // Held until the transaction ends. When two processes start together, the second waits here,
    // then reads the version the first one committed and skips the steps already applied.
    work.exec_params("SELECT pg_advisory_xact_lock($1)", kMigrationLock);
    work.exec(
        "CREATE TABLE IF NOT EXISTS schema_migrations ("
        " version INTEGER PRIMARY KEY, applied_at BIGINT NOT NULL)");
    // A database without any recorded step counts as version 0, so the steps from 1 on are due.
    const auto current =
        work.exec("SELECT coalesce(max(version), 0) FROM schema_migrations")[0][0].as<int>();
    // The steps must be in ascending order of version: the last one is taken as the newest this
    // program knows.
    const auto steps = postgresMigrations();
    if (!steps.empty() && current > steps.back().version) {
        throw StoreError("postgresql: the database has schema version " + std::to_string(current) +
                         ", newer than this program's " + std::to_string(steps.back().version));
    }
    // At version 2, with steps 1 to 4, only 3 and 4 run. All of them share the one transaction, so
    // a failing step leaves the database as it was; a step therefore cannot hold a command that
    // PostgreSQL refuses inside a transaction, such as CREATE INDEX CONCURRENTLY.
    for (const Migration& step : steps) {
        if (step.version <= current) {
            continue;
        }
        work.exec(step.sql);
        work.exec_params(
            "INSERT INTO schema_migrations (version, applied_at)"
            " VALUES ($1, extract(epoch FROM now())::bigint)",
            step.version);
    }
    // Runs at each start, even when no step was due, so it has to cope with switches that are
    // already stored.
    work.exec(switchSeedSql());
    work.commit();
}

/// A PostgreSQL array literal of integers: {1,2,3}.
template <typename Numbers>
std::string arrayLiteral(const Numbers& numbers) {
    // No numbers give "{}", which PostgreSQL reads as an empty array.
    std::ostringstream text;
    text << '{';
    bool first = true;
    for (const auto number : numbers) {
        text << (first ? "" : ",") << number;
        first = false;
    }
    text << '}';
    return text.str();
}

// The null check comes first because converting a null field to a string throws in libpqxx.
std::optional<std::string> optionalText(const pqxx::field& field) {
    return field.is_null() ? std::nullopt : std::optional(field.as<std::string>());
}

std::optional<std::int64_t> optionalInteger(const pqxx::field& field) {
    return field.is_null() ? std::nullopt : std::optional(field.as<std::int64_t>());
}

/// Streams seeded players with the ids from `firstId` on into their tables.
void insertSeeded(pqxx::work& work, const SeedPlan& plan, const std::vector<SeededPlayer>& players,
                  std::int64_t firstId) {
    {
        // The stream is a COPY that occupies the connection, so each one is completed before the
        // next opens. `complete` also reports errors that the destructor could not throw.
        pqxx::stream_to accounts(
            work, "accounts",
            std::vector<std::string>{"id", "uid", "device_key_hash", "display_name", "push_token",
                                     "message_cursor", "created_at"});
        for (std::size_t i = 0; i < players.size(); ++i) {
            const SeededPlayer& player = players[i];
            // The values follow the column list above. The two zeros are the message cursor and
            // the creation time; with a cursor of 0, messages sent before the seeding still count
            // as pending for these players.
            accounts << std::make_tuple(firstId + static_cast<std::int64_t>(i), player.uid,
                                        player.deviceKeyHash, player.displayName, player.pushToken,
                                        0, 0);
        }
        accounts.complete();
    }
    {
        pqxx::stream_to profiles(work, "profiles",
                                 std::vector<std::string>{"account_id", "coins", "gems"});
        for (std::size_t i = 0; i < players.size(); ++i) {
            profiles << std::make_tuple(firstId + static_cast<std::int64_t>(i), players[i].coins,
                                        players[i].gems);
        }
        profiles.complete();
    }
    pqxx::stream_to scores(work, "scores",
                           std::vector<std::string>{"account_id", "board", "value", "rank_key"});
    // One row per player and board: 1000 players on 3 boards make 3000. `scores[b]` belongs to
    // `plan.boards[b]`, so a player must hold as many scores as the plan has boards.
    for (std::size_t i = 0; i < players.size(); ++i) {
        const std::int64_t id = firstId + static_cast<std::int64_t>(i);
        for (std::size_t b = 0; b < plan.boards.size(); ++b) {
            scores << std::make_tuple(id, plan.boards[b].storeId(), players[i].scores[b],
                                      rankKey(players[i].scores[b], id));
        }
    }
    scores.complete();
}

/// Count changes as the array parameters of a statement: levels, prefixes and deltas.
struct CountArrays {
    // The three lists keep the order of `changes`, so position i in each array describes the same
    // change; `unnest` puts them back together as rows.
    explicit CountArrays(const std::vector<CountChange>& changes) {
        std::vector<int> levelList;
        std::vector<std::int64_t> prefixList;
        std::vector<std::int64_t> deltaList;
        for (const CountChange& change : changes) {
            levelList.push_back(change.level);
            prefixList.push_back(change.prefix);
            deltaList.push_back(change.delta);
        }
        levels = arrayLiteral(levelList);
        prefixes = arrayLiteral(prefixList);
        deltas = arrayLiteral(deltaList);
        empty = changes.empty();
    }

    std::string levels;
    std::string prefixes;
    std::string deltas;
    bool empty = true;
};

/// Leaves an entry's count changes for the fold.
void pendCountChanges(pqxx::work& work, std::int64_t boardId,
                      const std::vector<CountChange>& changes) {
    const CountArrays arrays(changes);
    // An entry that changes no count costs no round trip.
    if (!arrays.empty) {
        work.exec_prepared("counts_pending", boardId, arrays.levels, arrays.prefixes,
                           arrays.deltas);
    }
}

/// How often the rank count changes of score writes are folded into rank_counts.
constexpr std::chrono::milliseconds kFoldPeriod{100};

/// Moves the pending rank count changes into rank_counts, in one transaction, so a reader
/// sees them on one side or the other.
void foldRankCounts(PostgresPool& pool) {
    pool.use([](pqxx::connection& connection) {
        pqxx::work work(connection);
        const pqxx::result pending = work.exec_prepared("counts_take_pending");
        // Nothing to add does not mean nothing was deleted: rows whose sums cancelled to zero are
        // gone too. Without the commit they would come back and be summed again at the next fold.
        if (pending.empty()) {
            work.commit();
            return;
        }
        // The result's columns as parallel arrays, so one statement handles all the counts however
        // many there are.
        std::vector<std::int64_t> boards;
        std::vector<int> levels;
        std::vector<std::int64_t> prefixes;
        std::vector<std::int64_t> sums;
        for (const pqxx::row row : pending) {
            boards.push_back(row[0].as<std::int64_t>());
            levels.push_back(row[1].as<int>());
            prefixes.push_back(row[2].as<std::int64_t>());
            sums.push_back(row[3].as<std::int64_t>());
        }
        // In (board, level, prefix) order, as every fold and seed locks them.
        work.exec_prepared("counts_fold", arrayLiteral(boards), arrayLiteral(levels),
                           arrayLiteral(prefixes), arrayLiteral(sums));
        // Must follow the fold, which may have just brought a count to zero: a count of 1 with a
        // sum of -1 becomes 0 and its row is removed here.
        work.exec_prepared("counts_tidy", arrayLiteral(boards), arrayLiteral(levels),
                           arrayLiteral(prefixes));
        work.commit();
    });
}

}  // namespace

PostgresEngine::PostgresEngine(const std::string& url, std::size_t connections,
                               std::chrono::milliseconds timeout)
    : pool(url, connections, timeout, prepareStatements) {
    // Comes before the fold starts, since folding needs the tables the migrations create.
    pool.use([](pqxx::connection& connection) { migrate(connection); });
    // A failed fold is not committed, so its changes stay queued and the next run takes them along
    // with whatever arrived since. The error is caught here because PeriodicWork leaves failures
    // to the work itself.
    folding = std::make_unique<PeriodicWork>(kFoldPeriod, [this] {
        try {
            foldRankCounts(pool);
        } catch (const StoreError& error) {
            std::fprintf(stderr, "cloud: folding rank counts: %s\n", error.what());
        }
    });
}

// Works in one transaction, so a new account, its profile row and its first code appear together
// or not at all.
template <>
std::optional<AccountRef> SqlCloudStore<PostgresEngine>::signIn(
    const std::string& deviceKeyHash, const std::string& displayName, const NewAccount& fresh,
    const std::string& codeHash, UnixSeconds codeExpiresAt, UnixSeconds now) {
    std::optional<AccountRef> account;
    engine_.pool.use([&](pqxx::connection& connection) {
        // Cleared inside the lambda, so that running it again would not start from an account an
        // earlier run had found.
        account.reset();
        pqxx::work work(connection);
        // A code expiring exactly at `now` goes too, matching the test in `exchangeCode`.
        work.exec_params("DELETE FROM auth_codes WHERE expires_at <= $1", now);
        const auto find = [&] {
            const pqxx::result found = work.exec_params(
                "SELECT id, uid, display_name FROM accounts WHERE device_key_hash = $1",
                deviceKeyHash);
            if (!found.empty()) {
                account = AccountRef{found[0][0].as<std::int64_t>(), found[0][1].as<std::string>(),
                                     found[0][2].as<std::string>()};
            }
        };
        find();
        if (!account) {
            // Asked only when the key is unknown, so existing accounts are never refused here; an
            // unset `allowed` lets everyone in. The commit on refusal keeps the clean-up of
            // expired codes.
            if (fresh.allowed && !fresh.allowed()) {
                work.commit();
                return;
            }
            // The message cursor starts at the newest message: if that is 41, the account's first
            // one will be 42. When another sign-in has taken the key, the insert waits for it,
            // does nothing and returns no row.
            const pqxx::result created = work.exec_params(
                "INSERT INTO accounts (uid, device_key_hash, display_name, push_token,"
                " message_cursor, created_at) VALUES ($1, $2, $3, $4,"
                " (SELECT coalesce(max(id), 0) FROM push_messages), $5)"
                " ON CONFLICT (device_key_hash) DO NOTHING RETURNING id",
                fresh.uid, deviceKeyHash, displayName, fresh.pushToken, now);
            if (!created.empty()) {
                account = AccountRef{created[0][0].as<std::int64_t>(), fresh.uid, displayName};
                work.exec_params("INSERT INTO profiles (account_id) VALUES ($1)", account->id);
            } else {
                // Made by a sign-in with the same key that committed meanwhile.
                find();
            }
        }
        // Reached only if the insert met an existing key and the account then could not be found
        // by it.
        if (!account) {
            throw StoreError("postgresql: the account of a device key vanished during sign-in");
        }
        work.exec_params(
            "INSERT INTO auth_codes (code_hash, account_id, expires_at) VALUES ($1, $2, $3)",
            codeHash, account->id, codeExpiresAt);
        work.commit();
    });
    return account;
}

template <>
std::optional<SessionInfo> SqlCloudStore<PostgresEngine>::exchangeCode(
    const std::string& codeHash, const std::string& tokenHash, UnixSeconds now,
    UnixSeconds sessionExpiresAt) {
    std::optional<SessionInfo> session;
    engine_.pool.use([&](pqxx::connection& connection) {
        pqxx::work work(connection);
        // Deleting and reading in one statement is what makes a code work once: of two exchanges
        // at the same time, the second waits for the row and then finds it gone.
        const pqxx::result used = work.exec_params(
            "DELETE FROM auth_codes WHERE code_hash = $1 RETURNING account_id, expires_at",
            codeHash);
        // An expired code returns no session, but the commit still uses it up.
        if (used.empty() || used[0][1].as<std::int64_t>() <= now) {
            work.commit();
            return;
        }
        const auto accountId = used[0][0].as<std::int64_t>();
        // Inserted before the pruning below, so the new session is counted among those kept.
        work.exec_params(
            "INSERT INTO sessions (token_hash, account_id, created_at, expires_at)"
            " VALUES ($1, $2, $3, $4)",
            tokenHash, accountId, now, sessionExpiresAt);
        // Drops the account's expired sessions and those beyond the newest by `seq`. With 20 valid
        // ones already there, the insert makes 21 and the one with the lowest `seq` goes.
        work.exec_params(
            "DELETE FROM sessions WHERE account_id = $1 AND (expires_at <= $2 OR token_hash"
            " NOT IN (SELECT token_hash FROM sessions WHERE account_id = $1"
            " ORDER BY seq DESC LIMIT $3))",
            accountId, now, kMaxSessionsPerAccount);
        // `exec_params1` throws unless exactly one row comes back, so the fields can be read
        // without a check.
        const pqxx::row account = work.exec_params1(
            "SELECT uid, display_name, push_token FROM accounts WHERE id = $1", accountId);
        session = SessionInfo{account[0].as<std::string>(), account[1].as<std::string>(),
                              account[2].as<std::string>(), sessionExpiresAt};
        work.commit();
    });
    return session;
}

template <>
std::optional<SessionOwner> SqlCloudStore<PostgresEngine>::findSession(const std::string& tokenHash,
                                                                       UnixSeconds now) {
    std::optional<SessionOwner> owner;
    engine_.pool.use([&](pqxx::connection& connection) {
        // A single read needs no transaction around it, which saves the BEGIN and COMMIT round
        // trips.
        pqxx::nontransaction read(connection);
        const pqxx::result found = read.exec_prepared("find_session", tokenHash, now);
        if (!found.empty()) {
            // A banned owner is returned with the flag set instead of being hidden, so the caller
            // decides what a ban means for the request.
            owner = SessionOwner{found[0][0].as<std::int64_t>(), found[0][1].as<std::string>(),
                                 found[0][2].as<bool>()};
        }
    });
    return owner;
}

template <>
void SqlCloudStore<PostgresEngine>::rename(std::int64_t accountId, const std::string& displayName) {
    engine_.pool.use([&](pqxx::connection& connection) {
        pqxx::work work(connection);
        // An unknown account id matches no row and passes without an error.
        work.exec_params("UPDATE accounts SET display_name = $1 WHERE id = $2", displayName,
                         accountId);
        work.commit();
    });
}

template <>
nlohmann::json SqlCloudStore<PostgresEngine>::profile(const std::string& uid) {
    nlohmann::json document;
    engine_.pool.use([&](pqxx::connection& connection) {
        // Both queries below read the same snapshot, so the fields and the scores belong to one
        // moment even while the player is writing.
        Snapshot read(connection);
        const pqxx::result found = read.exec_prepared("profile", uid);
        // Leaves `document` as the JSON null it was created as, the answer for an unknown user.
        if (found.empty()) {
            return;
        }
        const pqxx::row row = found[0];
        ProfileValues values;
        for (std::size_t i = 0; i < kProfileFields.size(); ++i) {
            // The first two columns are the account id and the user id, so field 0 is in column 2.
            const pqxx::field field = row[static_cast<pqxx::row::size_type>(i + 2)];
            // A field without a stored value keeps the empty entry `values` started with.
            if (field.is_null()) {
                continue;
            }
            if (kProfileFields[i].type == ValueType::BOOLEAN) {
                values[i] = field.as<bool>();
            } else {
                // The text form is always passed, and the number as well for integer fields;
                // `profileValue` builds the field's value from them.
                values[i] = profileValue(i,
                                         kProfileFields[i].type == ValueType::INTEGER
                                             ? optionalInteger(field)
                                             : std::nullopt,
                                         optionalText(field));
            }
        }
        std::vector<std::pair<std::int64_t, std::int32_t>> scores;
        for (const pqxx::row score :
             read.exec_prepared("profile_scores", row[0].as<std::int64_t>())) {
            scores.emplace_back(score[0].as<std::int64_t>(), score[1].as<std::int32_t>());
        }
        document = profileDocument(row[1].as<std::string>(), values, scores);
    });
    return document;
}

template <>
void SqlCloudStore<PostgresEngine>::writeProfileField(std::int64_t accountId, std::size_t field,
                                                      const nlohmann::json& value) {
    engine_.pool.use([&](pqxx::connection& connection) {
        // One statement commits on its own: no BEGIN and COMMIT round trips.
        pqxx::nontransaction write(connection);
        const std::string statement = updateFieldName(field);
        // The JSON type picks the C++ type that is bound. Whatever is neither boolean nor integer
        // is read as a string, and nlohmann's `get` throws if it is not one.
        if (value.is_boolean()) {
            write.exec_prepared(statement, value.get<bool>(), accountId);
        } else if (value.is_number_integer()) {
            write.exec_prepared(statement, value.get<std::int64_t>(), accountId);
        } else {
            write.exec_prepared(statement, value.get<std::string>(), accountId);
        }
    });
}

template <>
void SqlCloudStore<PostgresEngine>::writeScore(std::int64_t accountId, const Board& board,
                                               std::int32_t value) {
    const std::int64_t boardId = board.storeId();
    // Depends only on the value and the account, so it can be computed before a connection is
    // borrowed.
    const std::int64_t key = rankKey(value, accountId);
    engine_.pool.use([&](pqxx::connection& connection) {
        pqxx::work work(connection);
        // One writer per account at a time, so the old key read here stays the old key; a
        // ban that came after the request was let in is seen here.
        const pqxx::result locked = work.exec_prepared("lock_score", accountId, boardId);
        // An unknown or banned account ends here without an error, and its score is not stored.
        if (locked.empty() || locked[0][0].as<bool>()) {
            work.commit();
            return;
        }
        // Empty when the account has no entry on this board, which makes the write an addition to
        // the counts instead of a move.
        const auto before =
            locked[0][1].is_null() ? std::nullopt : std::optional(locked[0][1].as<std::int64_t>());
        // An equal key means the same value again, so neither the entry nor the counts change. Any
        // other value replaces the stored one, even a lower one: choosing the better score is not
        // done here.
        if (before == key) {
            work.commit();
            return;
        }
        // The entry and its count changes in one round trip.
        const CountArrays changes(countChanges(before, key));
        work.exec_prepared("score_move", accountId, boardId, value, key, changes.levels,
                           changes.prefixes, changes.deltas);
        work.commit();
    });
}

template <>
std::optional<EventRecord> SqlCloudStore<PostgresEngine>::event() {
    std::optional<EventRecord> record;
    engine_.pool.use([&](pqxx::connection& connection) {
        pqxx::nontransaction read(connection);
        // The table is read and written through the single row whose `singleton` is 1, so at most
        // one event is published.
        const pqxx::result found =
            read.exec("SELECT event_id, closing_date FROM event_record WHERE singleton = 1");
        if (!found.empty()) {
            record = EventRecord{found[0][0].as<std::int32_t>(), found[0][1].as<std::string>()};
        }
    });
    return record;
}

template <>
void SqlCloudStore<PostgresEngine>::setEvent(const EventRecord& record) {
    engine_.pool.use([&](pqxx::connection& connection) {
        pqxx::work work(connection);
        // The first call inserts the row and later ones overwrite both its columns, so an event id
        // never stands beside another event's closing date.
        work.exec_params(
            "INSERT INTO event_record (singleton, event_id, closing_date) VALUES (1, $1, $2)"
            " ON CONFLICT (singleton) DO UPDATE SET event_id = excluded.event_id,"
            " closing_date = excluded.closing_date",
            record.id, record.closingDate);
        work.commit();
    });
}

template <>
bool SqlCloudStore<PostgresEngine>::clearEvent() {
    bool removed = false;
    engine_.pool.use([&](pqxx::connection& connection) {
        pqxx::work work(connection);
        // The number of deleted rows tells whether there was an event, without a query beforehand.
        removed = work.exec("DELETE FROM event_record").affected_rows() > 0;
        work.commit();
    });
    return removed;
}

template <>
std::vector<SwitchValue> SqlCloudStore<PostgresEngine>::switches() {
    // Starts from the full list of known switches, each unset, so the answer has the same entries
    // in the same order whatever is stored.
    std::vector<SwitchValue> result = unsetSwitches();
    engine_.pool.use([&](pqxx::connection& connection) {
        pqxx::nontransaction read(connection);
        for (const pqxx::row row :
             read.exec("SELECT node, key, kind, int_value, text_value FROM ad_switches")) {
            for (SwitchValue& known : result) {
                // A stored row that matches no known switch is passed over.
                if (known.node == row[0].c_str() && known.key == row[1].c_str()) {
                    known.value = fromStoredScalar(
                        {row[2].as<std::string>(), optionalInteger(row[3]), optionalText(row[4])});
                }
            }
        }
    });
    return result;
}

template <>
void SqlCloudStore<PostgresEngine>::setSwitch(std::string_view node, std::string_view key,
                                              const nlohmann::json& value) {
    // Splits the value into a kind, an integer and a text, the three columns `switches` puts
    // together again. All three are overwritten on conflict, so a switch that changes type keeps
    // nothing of its old value.
    const StoredScalar stored = toStoredScalar(value);
    engine_.pool.use([&](pqxx::connection& connection) {
        pqxx::work work(connection);
        work.exec_params(
            "INSERT INTO ad_switches (node, key, kind, int_value, text_value)"
            " VALUES ($1, $2, $3, $4, $5) ON CONFLICT (node, key) DO UPDATE SET"
            " kind = excluded.kind, int_value = excluded.int_value,"
            " text_value = excluded.text_value",
            std::string(node), std::string(key), stored.kind, stored.integer, stored.text);
        work.commit();
    });
}

template <>
LeaderboardPage SqlCloudStore<PostgresEngine>::leaderboard(
    const Board& board, int limit, std::optional<std::int64_t> callerAccountId) {
    const std::int64_t boardId = board.storeId();
    LeaderboardPage page;
    engine_.pool.use([&](pqxx::connection& connection) {
        page = {};
        // The top rows, the caller's score and the counts ahead come from one snapshot. A fold
        // that commits between the queries therefore cannot make a change count twice or go
        // missing.
        Snapshot read(connection);
        for (const pqxx::row row : read.exec_prepared("top", boardId, limit)) {
            // Comparing an empty optional with a number is false, so without a caller no row is
            // marked.
            const bool own = callerAccountId == row[0].as<std::int64_t>();
            // The rank is the position in the result: the list is empty before the first row,
            // which gives 1.
            page.rows.push_back({static_cast<std::int64_t>(page.rows.size()) + 1,
                                 row[2].as<std::string>(), row[1].as<std::int32_t>(), own});
            if (own) {
                page.me = OwnRank{page.rows.back().rank, page.rows.back().value};
            }
        }
        // A caller among the top rows already has a rank, so the count is needed only for those
        // further down.
        if (!callerAccountId || page.me) {
            return;
        }
        const pqxx::result own = read.exec_prepared("own_score", *callerAccountId, boardId);
        // Without a score on this board the caller has no place, and `me` stays empty.
        if (own.empty()) {
            return;
        }
        const auto key = own[0][0].as<std::int64_t>();
        // The keys above the caller's are covered by eight ranges. The first seven pass both
        // bounds; the last passes only its lower one, so it is open at the top.
        const auto ranges = rangesAhead(key);
        const pqxx::result ahead = read.exec_prepared(
            "entries_ahead", boardId, ranges[0].above, *ranges[0].upTo, ranges[1].above,
            *ranges[1].upTo, ranges[2].above, *ranges[2].upTo, ranges[3].above, *ranges[3].upTo,
            ranges[4].above, *ranges[4].upTo, ranges[5].above, *ranges[5].upTo, ranges[6].above,
            *ranges[6].upTo, ranges[7].above);
        // With 41 entries ahead the rank is 42.
        page.me = OwnRank{ahead[0][0].as<std::int64_t>() + 1, own[0][1].as<std::int32_t>()};
    });
    return page;
}

template <>
std::int64_t SqlCloudStore<PostgresEngine>::sendMessage(const std::string& from,
                                                        const std::string& text, UnixSeconds now) {
    std::int64_t id = 0;
    engine_.pool.use([&](pqxx::connection& connection) {
        pqxx::work work(connection);
        // One row serves all accounts: delivery is tracked by each account's cursor, so sending
        // costs the same for any number of players.
        id = work.exec_params1(
                     "INSERT INTO push_messages (sender, body, sent_at) VALUES ($1, $2, $3)"
                     " RETURNING id",
                     from, text, now)[0]
                 .as<std::int64_t>();
        work.commit();
    });
    return id;
}

template <>
std::vector<PushMessage> SqlCloudStore<PostgresEngine>::takeMessages(std::int64_t accountId,
                                                                     int limit) {
    std::vector<PushMessage> messages;
    engine_.pool.use([&](pqxx::connection& connection) {
        messages.clear();
        {
            // Most polls find nothing; they need not take a lock or commit.
            pqxx::nontransaction peek(connection);
            // The peek sits in its own scope because a libpqxx connection allows one transaction
            // at a time; it has to end before `work` begins.
            if (peek.exec_prepared("pending_messages", accountId, 1).empty()) {
                return;
            }
        }
        pqxx::work work(connection);
        // Makes two polls for the same account take turns. The second reads the cursor only after
        // the first has moved it, so it does not return the same messages.
        work.exec_prepared("lock_account", accountId);
        for (const pqxx::row row : work.exec_prepared("pending_messages", accountId, limit)) {
            messages.push_back({row[0].as<std::int64_t>(), row[1].as<std::string>(),
                                row[2].as<std::string>(), row[3].as<std::int64_t>()});
        }
        // The rows are sorted by id, so the last one is the new cursor. With the cursor at 5,
        // messages 6, 7 and 8 and a limit of 2, this poll returns 6 and 7 and stores 7; the next
        // returns 8. The list can be empty despite the peek when another poll came first.
        if (!messages.empty()) {
            work.exec_params("UPDATE accounts SET message_cursor = $1 WHERE id = $2",
                             messages.back().id, accountId);
        }
        work.commit();
    });
    return messages;
}

template <>
std::vector<AccountSummary> SqlCloudStore<PostgresEngine>::findAccounts(
    const std::string& uidOrName, UnixSeconds now) {
    std::vector<AccountSummary> found;
    engine_.pool.use([&](pqxx::connection& connection) {
        found.clear();
        pqxx::nontransaction read(connection);
        for (const pqxx::row row :
             read.exec_params("SELECT uid, display_name, push_token, created_at,"
                              " (SELECT count(*) FROM sessions s WHERE s.account_id = a.id"
                              " AND s.expires_at > $2), banned FROM accounts a"
                              " WHERE a.uid = $1 OR a.display_name = $1 ORDER BY a.id LIMIT 50",
                              uidOrName, now)) {
            found.push_back({row[0].as<std::string>(), row[1].as<std::string>(),
                             row[2].as<std::string>(), row[3].as<std::int64_t>(),
                             row[4].as<std::int64_t>(), row[5].as<bool>(), nullptr});
        }
    });
    // `profile` borrows a connection itself, so it is called after the one above has been given
    // back; nested, each search would hold two and could wait on a full pool. An account's profile
    // is thus read slightly later than its summary.
    for (AccountSummary& account : found) {
        account.profile = profile(account.uid);
    }
    return found;
}

template <>
void SqlCloudStore<PostgresEngine>::seedPlayers(const SeedPlan& plan) {
    // The ids are taken from the sequence first, in one short transaction, so sign-ins
    // that come while the batches go in get ids after them.
    std::int64_t lastId = 0;
    engine_.pool.use([&](pqxx::connection& connection) {
        pqxx::work work(connection);
        // Holds off inserts and updates of accounts until the commit, while plain reads go on. No
        // sign-in can add an account between reading the highest id and moving the sequence.
        work.exec("LOCK TABLE accounts IN EXCLUSIVE MODE");
        // Takes the larger of the highest id in use and the sequence's position, since either can
        // be ahead of the other.
        lastId = work.exec(
                         "SELECT greatest(coalesce(max(id), 0),"
                         " (SELECT last_value FROM accounts_id_seq)) FROM accounts")[0][0]
                     .as<std::int64_t>();
        // With a last id of 200 and 2500 players, the sequence moves to 2700 and the next sign-in
        // gets 2701. At least one is added, so a plan without players cannot move it backwards.
        work.exec_params("SELECT setval('accounts_id_seq', $1)",
                         lastId + std::max<std::int64_t>(plan.players, 1));
        work.commit();
    });
    // One drawer serves all the batches, so the random sequence runs on from one to the next
    // instead of repeating.
    SeedDrawer drawer(plan.randomSeed);
    // For the same 2500 players the batches cover ids 201 to 1200, 1201 to 2200 and 2201 to 2700.
    for (std::int64_t done = 0; done < plan.players; done += kSeedBatchPlayers) {
        const std::int64_t firstId = lastId + 1 + done;
        std::vector<SeededPlayer> players;
        // Players are drawn before the connection is borrowed, so the database work never advances
        // the random sequence.
        for (std::int64_t i = 0; i < std::min(kSeedBatchPlayers, plan.players - done); ++i) {
            players.push_back(drawer.next(firstId + i, plan.boards.size()));
        }
        // Each batch commits its players together with their counts. If a later batch fails, the
        // earlier ones stay.
        engine_.pool.use([&](pqxx::connection& connection) {
            pqxx::work work(connection);
            insertSeeded(work, plan, players, firstId);
            // Counts are added level by level for the batch's own id range, both ends included,
            // which is why the last id is the first plus the size minus one.
            for (int level = 1; level <= kCountedLevels; ++level) {
                work.exec_params(seedCountsSql(level, ParameterStyle::DOLLAR), firstId,
                                 firstId + static_cast<std::int64_t>(players.size()) - 1);
            }
            work.commit();
        });
    }
}

template <>
void SqlCloudStore<PostgresEngine>::checkWritable() {
    engine_.pool.use([](pqxx::connection& connection) {
        // Rewrites one fixed row, so the table does not gain a row with each check. Outside a
        // transaction block the statement commits by itself, and a failure to commit shows up
        // here.
        pqxx::nontransaction(connection)
            .exec(
                "INSERT INTO store_probe (singleton, checked_at)"
                " VALUES (1, extract(epoch FROM now())::bigint) ON CONFLICT (singleton)"
                " DO UPDATE SET checked_at = excluded.checked_at");
    });
}

template <>
bool SqlCloudStore<PostgresEngine>::setBanned(const std::string& uid, bool banned) {
    bool found = false;
    engine_.pool.use([&](pqxx::connection& connection) {
        pqxx::work work(connection);
        // Locks the same account row as `writeScore`. A score write either commits first and its
        // score is moved below, or it waits and then sees the ban.
        const pqxx::result account =
            work.exec_params("SELECT id, banned FROM accounts WHERE uid = $1 FOR UPDATE", uid);
        found = !account.empty();
        // An account already in the wanted state still answers true, but nothing is moved, so
        // repeating a call does not change the counts again.
        if (!found || account[0][1].as<bool>() == banned) {
            work.commit();
            return;
        }
        const auto accountId = account[0][0].as<std::int64_t>();
        work.exec_params("UPDATE accounts SET banned = $1 WHERE id = $2", banned, accountId);
        // A ban moves the scores to `banned_scores` in one statement; `SELECT *` relies on that
        // table's columns being account, board and value in this order. Lifting the ban takes the
        // rows out again. Both return board and value for the loop below.
        const pqxx::result moved =
            banned ? work.exec_params(
                         "WITH gone AS (DELETE FROM scores WHERE account_id = $1"
                         " RETURNING account_id, board, value)"
                         " INSERT INTO banned_scores SELECT * FROM gone"
                         " RETURNING board, value",
                         accountId)
                   : work.exec_params(
                         "DELETE FROM banned_scores WHERE account_id = $1"
                         " RETURNING board, value",
                         accountId);
        for (const pqxx::row row : moved) {
            const auto boardId = row[0].as<std::int64_t>();
            const auto value = row[1].as<std::int32_t>();
            // The set-aside rows carry no rank key, so it is computed again from value and
            // account, giving the key the entry had before.
            const std::int64_t key = rankKey(value, accountId);
            if (banned) {
                // With no new key the entry only leaves the counts; with no old key, further down,
                // it only joins them.
                pendCountChanges(work, boardId, countChanges(key, std::nullopt));
                continue;
            }
            work.exec_prepared("score_upsert", accountId, boardId, value, key);
            pendCountChanges(work, boardId, countChanges(std::nullopt, key));
        }
        work.commit();
    });
    return found;
}

template <>
bool SqlCloudStore<PostgresEngine>::removeScore(const std::string& uid, const Board& board) {
    bool removed = false;
    engine_.pool.use([&](pqxx::connection& connection) {
        pqxx::work work(connection);
        // The lock keeps a score write or a ban from moving the entry between the two deletions
        // below.
        const pqxx::result account =
            work.exec_params("SELECT id FROM accounts WHERE uid = $1 FOR UPDATE", uid);
        removed = false;
        if (account.empty()) {
            work.commit();
            return;
        }
        const auto accountId = account[0][0].as<std::int64_t>();
        // The returned key is the one the counts were built from, so it is the key to take out of
        // them.
        const pqxx::result gone = work.exec_params(
            "DELETE FROM scores WHERE account_id = $1 AND board = $2 RETURNING rank_key", accountId,
            board.storeId());
        if (!gone.empty()) {
            pendCountChanges(work, board.storeId(),
                             countChanges(gone[0][0].as<std::int64_t>(), std::nullopt));
        }
        // A banned player's score waits in this table and would return to the board when the ban
        // is lifted, so it is removed too. It already left the counts at the ban, so none are
        // changed here.
        const auto held =
            work.exec_params("DELETE FROM banned_scores WHERE account_id = $1 AND board = $2",
                             accountId, board.storeId());
        // True when either table held the score, so the answer is the same for banned and ordinary
        // players.
        removed = !gone.empty() || held.affected_rows() > 0;
        work.commit();
    });
    return removed;
}

}  // namespace leap::cloud
