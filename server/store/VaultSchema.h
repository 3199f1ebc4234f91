#pragma once

namespace gs {

// Version 2: the vault of each account: its levels and counters, the
// accrual base of the power room, the storehouse, the open rooms with their
// jobs and the hired NPC workers.
constexpr const char* VAULT_SCHEMA_V2 = R"sql(
CREATE TABLE vaults (
  account_id     INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
  level          INTEGER NOT NULL DEFAULT 1 CHECK (level >= 1),
  electric       INTEGER NOT NULL DEFAULT 0 CHECK (electric >= 0),
  heart          INTEGER NOT NULL DEFAULT 0 CHECK (heart >= 0),
  box            INTEGER NOT NULL DEFAULT 0 CHECK (box >= 0),
  pending_power  INTEGER NOT NULL DEFAULT 0 CHECK (pending_power >= 0),
  power_since    INTEGER NOT NULL
);
CREATE TABLE vault_items (
  account_id  INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  seq         INTEGER NOT NULL,
  item_id     TEXT NOT NULL,
  num         INTEGER NOT NULL CHECK (num > 0),
  UNIQUE (account_id, item_id)
);
CREATE TABLE vault_rooms (
  account_id  INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  room_id     INTEGER NOT NULL,
  npc         TEXT NOT NULL DEFAULT '',
  ends_at     INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (account_id, room_id)
);
CREATE TABLE vault_hired (
  account_id  INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
  npc         TEXT NOT NULL,
  PRIMARY KEY (account_id, npc)
);
)sql";

}  // namespace gs
