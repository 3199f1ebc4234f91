/*
 * Creates and upgrades the tables of a store. Apply reads the stored version once, then runs each
 * script above it in a transaction of its own that also rewrites schema_version. When a script
 * fails, the versions before it stay committed, and the next Apply continues from there.
 */
#include "server/store/StoreMigrations.h"

#include "server/store/SqliteDatabase.h"
#include "server/store/StoreError.h"
#include "server/store/VaultSchema.h"

#include "engine/core/Log.h"

#include <array>
#include <string>

namespace gs {

namespace {

// One schema step. The sql may hold several statements, because it runs through ExecuteScript and
// not through Prepare.
struct Migration {
  int version;
  const char* sql;
};

// Version 1: accounts with their currencies, stock, unlocks and skills; the
// active run; the leaderboard; notices and gift codes; stored replies.
constexpr const char* SCHEMA_V1 = R"sql(
CREATE TABLE accounts (
  id                  INTEGER PRIMARY KEY,
  uuid                TEXT NOT NULL UNIQUE,
  login_key           TEXT UNIQUE,
  display_id          TEXT NOT NULL UNIQUE,
  name                TEXT NOT NULL DEFAULT '',
  device              TEXT NOT NULL DEFAULT '',
  coins               INTEGER NOT NULL DEFAULT 0 CHECK (coins >= 0),
  diamonds            INTEGER NOT NULL DEFAULT 0 CHECK (diamonds >= 0),
  boxes               INTEGER NOT NULL DEFAULT 0 CHECK (boxes >= 0),
  check_in_days       INTEGER NOT NULL DEFAULT 0,
  last_check_in_day   INTEGER,
  blueprint_taken     INTEGER NOT NULL DEFAULT 0,
  video_reward_day    INTEGER,
  share_reward_day    INTEGER,
  share_box_day       INTEGER,
  last_ad_reward_at   INTEGER,
  runs_begun          INTEGER NOT NULL DEFAULT 0,
  created_at          INTEGER NOT NULL,
  last_login_at       INTEGER
);
CREATE TABLE account_items (
  account_id  INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  item_id     TEXT NOT NULL,
  num         INTEGER NOT NULL CHECK (num > 0),
  UNIQUE (account_id, item_id)
);
CREATE TABLE account_unlocks (
  account_id  INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  shop_id     TEXT NOT NULL,
  UNIQUE (account_id, shop_id)
);
CREATE TABLE account_skills (
  account_id  INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  skill_id    TEXT NOT NULL,
  level       INTEGER NOT NULL CHECK (level > 0),
  UNIQUE (account_id, skill_id)
);
CREATE TABLE runs (
  account_id  INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
  started_at  INTEGER NOT NULL,
  revives     INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE run_purchases (
  account_id  INTEGER NOT NULL REFERENCES runs(account_id) ON DELETE CASCADE,
  shop_id     TEXT NOT NULL,
  num         INTEGER NOT NULL CHECK (num > 0),
  UNIQUE (account_id, shop_id)
);
CREATE TABLE pending_chip_changes (
  id          INTEGER PRIMARY KEY,
  account_id  INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  skill_id    TEXT NOT NULL,
  num         INTEGER NOT NULL,
  coins       INTEGER NOT NULL
);
CREATE TABLE leaderboard (
  account_id   INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
  name         TEXT NOT NULL,
  time         INTEGER NOT NULL CHECK (time >= 0),
  uploaded_at  INTEGER NOT NULL
);
CREATE INDEX leaderboard_by_time ON leaderboard (time DESC, uploaded_at ASC);
CREATE TABLE notices (
  language  TEXT PRIMARY KEY,
  content   TEXT NOT NULL
);
CREATE TABLE gift_codes (
  code      TEXT PRIMARY KEY,
  boxes     INTEGER NOT NULL CHECK (boxes >= 0),
  coins     INTEGER NOT NULL CHECK (coins >= 0),
  max_uses  INTEGER NOT NULL DEFAULT 0,
  uses      INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE gift_code_items (
  code     TEXT NOT NULL REFERENCES gift_codes(code) ON DELETE CASCADE,
  item_id  TEXT NOT NULL,
  num      INTEGER NOT NULL CHECK (num > 0)
);
CREATE TABLE gift_code_redemptions (
  code         TEXT NOT NULL REFERENCES gift_codes(code) ON DELETE CASCADE,
  account_id   INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  redeemed_at  INTEGER NOT NULL,
  PRIMARY KEY (code, account_id)
);
CREATE TABLE replies (
  account_id      INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  request_number  INTEGER NOT NULL,
  body_hash       BLOB NOT NULL,
  reply           BLOB NOT NULL,
  created_at      INTEGER NOT NULL,
  PRIMARY KEY (account_id, request_number)
);
)sql";

// The order matters: LatestVersion takes the last entry, and Apply runs the entries front to back.
// A new step goes at the end with a higher number. The tables of version 2 refer to accounts,
// which version 1 creates.
constexpr std::array<Migration, 2> MIGRATIONS = {{{1, SCHEMA_V1}, {2, VAULT_SCHEMA_V2}}};

}  // namespace

int StoreMigrations::LatestVersion() { return MIGRATIONS.back().version; }

int StoreMigrations::CurrentVersion(SqliteDatabase& db) {
  {
    // Looked up first because preparing a SELECT on a missing table fails, which would throw
    // instead of giving 0.
    auto exists = db.Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'schema_version'");
    if (!exists->Step()) return 0;
  }
  auto version = db.Prepare("SELECT version FROM schema_version");
  // An empty table also counts as version 0; a new store is in that state until its first
  // migration commits.
  return version->Step() ? static_cast<int>(version->Int(0)) : 0;
}

// A store at 1 skips the first entry, runs the second and ends at 2; a store at 2 runs nothing,
// and one at 3 throws. Call it outside any transaction, since BEGIN does not nest in SQLite.
void StoreMigrations::Apply(SqliteDatabase& db) {
  db.ExecuteScript("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL);");
  const int current = CurrentVersion(db);
  // Checked before the loop, which would otherwise skip every entry and accept a store whose
  // tables this code does not know.
  if (current > LatestVersion()) {
    throw StoreError("the store is at schema version " + std::to_string(current) + ", newer than this server's " +
                     std::to_string(LatestVersion()));
  }
  for (const Migration& migration : MIGRATIONS) {
    if (migration.version <= current) continue;
    // SQLite rolls back CREATE TABLE like any other change, so when a step below throws, the
    // guard's destructor removes the tables already made along with the version change.
    SqliteTransaction transaction(db);
    db.ExecuteScript(migration.sql);
    // Deleting and inserting leaves exactly one row both for a new store, where an UPDATE would
    // find nothing to change, and for one that holds an earlier version.
    db.ExecuteScript("DELETE FROM schema_version;");
    // The lease is a temporary that ends with this line, so the INSERT is reset before the COMMIT.
    db.Prepare("INSERT INTO schema_version (version) VALUES (?1)")->Bind(1, migration.version).Run();
    transaction.Commit();
    eng::Log::Info("[server] store migrated to schema version " + std::to_string(migration.version));
  }
}

}  // namespace gs
