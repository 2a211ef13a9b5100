/*
 * Holds the SQL that builds the store's SQLite schema, as three text constants gathered into one
 * constant table of version and script. Nothing here runs the SQL: a caller takes the table
 * through the one exported function and applies the steps itself. The scripts build on each other,
 * so a later step works only on a database that has been through the earlier ones. The CREATE
 * statements have no IF NOT EXISTS, so running a step twice fails on the first table that is
 * already there.
 */
#include "cloud/store/sqlite_schema.hpp"

#include <array>

namespace leap::cloud {

namespace {

// Account references have no ON DELETE action, so with foreign keys on, an account can't be
// deleted while rows still point to it. A CHECK passes on NULL, so character_0 may be 0, 1 or
// unset, but 2 is refused. In scores, two accounts may hold the same value on a board, say 500
// each, but scores_by_rank makes their rank_key values differ. The CHECK on singleton, together
// with its primary key, limits event_record to one row.
constexpr const char* kVersion1 = R"sql(
CREATE TABLE accounts (
    id INTEGER PRIMARY KEY,
    uid TEXT NOT NULL UNIQUE,
    device_key_hash TEXT NOT NULL UNIQUE,
    display_name TEXT NOT NULL,
    push_token TEXT NOT NULL UNIQUE,
    message_cursor INTEGER NOT NULL DEFAULT 0,
    created_at INTEGER NOT NULL
);
CREATE INDEX accounts_by_name ON accounts (display_name);

CREATE TABLE auth_codes (
    code_hash TEXT PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts (id),
    expires_at INTEGER NOT NULL
) WITHOUT ROWID;
CREATE INDEX auth_codes_by_expiry ON auth_codes (expires_at);

CREATE TABLE sessions (
    token_hash TEXT PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts (id),
    created_at INTEGER NOT NULL,
    expires_at INTEGER NOT NULL
) WITHOUT ROWID;
CREATE INDEX sessions_by_account ON sessions (account_id, created_at);

CREATE TABLE profiles (
    account_id INTEGER PRIMARY KEY REFERENCES accounts (id),
    coins INTEGER,
    gems INTEGER,
    shield_count INTEGER,
    shield_upgrade_level INTEGER,
    precision_count INTEGER,
    precision_upgrade_level INTEGER,
    invincibility_count INTEGER,
    invincibility_upgrade_level INTEGER,
    character_0 INTEGER CHECK (character_0 IN (0, 1)),
    character_1 INTEGER CHECK (character_1 IN (0, 1)),
    character_2 INTEGER CHECK (character_2 IN (0, 1)),
    character_3 INTEGER CHECK (character_3 IN (0, 1)),
    character_4 INTEGER CHECK (character_4 IN (0, 1)),
    character_5 INTEGER CHECK (character_5 IN (0, 1)),
    character_6 INTEGER CHECK (character_6 IN (0, 1)),
    character_7 INTEGER CHECK (character_7 IN (0, 1)),
    character_8 INTEGER CHECK (character_8 IN (0, 1)),
    special_offer_start_time TEXT,
    special_offer_type TEXT
);

-- board -1 is "score", any other the id of an event
CREATE TABLE scores (
    account_id INTEGER NOT NULL REFERENCES accounts (id),
    board INTEGER NOT NULL,
    value INTEGER NOT NULL,
    rank_key INTEGER NOT NULL,
    PRIMARY KEY (account_id, board)
) WITHOUT ROWID;
CREATE UNIQUE INDEX scores_by_rank ON scores (board, rank_key);

CREATE TABLE rank_counts (
    board INTEGER NOT NULL,
    level INTEGER NOT NULL,
    prefix INTEGER NOT NULL,
    n INTEGER NOT NULL,
    PRIMARY KEY (board, level, prefix)
) WITHOUT ROWID;

CREATE TABLE event_record (
    singleton INTEGER PRIMARY KEY CHECK (singleton = 1),
    event_id INTEGER NOT NULL,
    closing_date TEXT NOT NULL
);

CREATE TABLE ad_switches (
    node TEXT NOT NULL,
    key TEXT NOT NULL,
    kind TEXT NOT NULL CHECK (kind IN ('integer', 'text', 'boolean')),
    int_value INTEGER,
    text_value TEXT,
    PRIMARY KEY (node, key)
) WITHOUT ROWID;

CREATE TABLE push_messages (
    id INTEGER PRIMARY KEY,
    sender TEXT NOT NULL,
    body TEXT NOT NULL,
    sent_at INTEGER NOT NULL
);
)sql";

// Sessions are ordered by a sequence: seconds cannot tell apart the ones made together.
// Banned accounts keep their data but leave the boards. The probe row is what a
// readiness check writes.
constexpr const char* kVersion2 = R"sql(
CREATE TABLE sessions_in_order (
    seq INTEGER PRIMARY KEY,
    token_hash TEXT NOT NULL UNIQUE,
    account_id INTEGER NOT NULL REFERENCES accounts (id),
    created_at INTEGER NOT NULL,
    expires_at INTEGER NOT NULL
);
INSERT INTO sessions_in_order (token_hash, account_id, created_at, expires_at)
    SELECT token_hash, account_id, created_at, expires_at FROM sessions ORDER BY created_at;
DROP TABLE sessions;
ALTER TABLE sessions_in_order RENAME TO sessions;
CREATE INDEX sessions_by_account ON sessions (account_id, seq);

ALTER TABLE accounts ADD COLUMN banned INTEGER NOT NULL DEFAULT 0 CHECK (banned IN (0, 1));

CREATE TABLE store_probe (
    singleton INTEGER PRIMARY KEY CHECK (singleton = 1),
    checked_at INTEGER NOT NULL
);
)sql";

// A banned account's scores wait here, off every board and out of the rank counts, until
// it is unbanned.
constexpr const char* kVersion3 = R"sql(
CREATE TABLE banned_scores (
    account_id INTEGER NOT NULL REFERENCES accounts (id),
    board INTEGER NOT NULL,
    value INTEGER NOT NULL,
    PRIMARY KEY (account_id, board)
) WITHOUT ROWID;
)sql";

// Order matters: step 2 copies from the sessions table and alters the accounts table of step 1,
// and step 3 refers to accounts. A new step needs the array size raised too, as a fourth entry in
// an array of 3 does not compile.
constexpr std::array<Migration, 3> kMigrations{{{1, kVersion1}, {2, kVersion2}, {3, kVersion3}}};

}  // namespace

// The span views the constant array without copying it, and both the array and its SQL literals
// last as long as the program, so callers may keep it.
std::span<const Migration> sqliteMigrations() {
    return kMigrations;
}

}  // namespace leap::cloud
