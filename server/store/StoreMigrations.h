#pragma once

namespace gs {

class SqliteDatabase;

// Brings a store to the newest schema. The table schema_version holds one row
// with the version the store is at (0 for a new file); each migration runs in
// its own transaction together with the version bump, so a store is always
// exactly at one version. Migrations are only ever appended: a released one
// is never edited.
class StoreMigrations {
 public:
  // The version the newest migration leaves.
  static int LatestVersion();

  // Runs every migration above the store's version. Throws StoreError when a
  // migration fails or the store comes from a newer server.
  static void Apply(SqliteDatabase& db);

  // The store's version (0 for a store without the table).
  static int CurrentVersion(SqliteDatabase& db);

  StoreMigrations() = delete;
};

}  // namespace gs
