/*
 * Owns the connection, a cache of prepared statements keyed by SQL text, and the transaction
 * guard. Two leases on the same text share one statement, so preparing it again while the first is
 * still being stepped would reset that one.
 */
#include "server/store/SqliteDatabase.h"

#include "server/store/StoreError.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

namespace gs {

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
  if (sqlite3_open_v2(file.c_str(), &mDb, flags, nullptr) != SQLITE_OK) {
    // A failed open usually still yields a handle, which holds the message and must be closed
    // here, because the destructor does not run when the constructor throws.
    const std::string message = mDb ? sqlite3_errmsg(mDb) : "out of memory";
    sqlite3_close(mDb);
    mDb = nullptr;
    throw StoreError("cannot open the store " + file.string() + ": " + message);
  }
  sqlite3_busy_timeout(mDb, 5000);
  // SQLite sets this per connection; the cascading deletes of the schema depend on it.
  ExecuteScript("PRAGMA foreign_keys = ON;");
  if (file != IN_MEMORY) ExecuteScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
}

SqliteDatabase::~SqliteDatabase() {
  mStatements.clear();  // statements first: a connection with live statements does not close
  sqlite3_close(mDb);
}

void SqliteDatabase::ExecuteScript(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(mDb, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error ? error : sqlite3_errmsg(mDb);
    sqlite3_free(error);
    throw StoreError("SQL failed (" + message + "): " + sql);
  }
}

StatementLease SqliteDatabase::Prepare(const char* sql) {
  auto it = mStatements.find(std::string_view(sql));
  if (it == mStatements.end()) {
    it = mStatements.emplace(sql, std::make_unique<SqliteStatement>(mDb, sql)).first;
  }
  it->second->Reset();
  return StatementLease(*it->second);
}

std::int64_t SqliteDatabase::LastInsertRowId() const { return sqlite3_last_insert_rowid(mDb); }

bool SqliteDatabase::InTransaction() const { return sqlite3_get_autocommit(mDb) == 0; }

SqliteTransaction::SqliteTransaction(SqliteDatabase& db) : mDb(db) { mDb.ExecuteScript("BEGIN IMMEDIATE;"); }

SqliteTransaction::~SqliteTransaction() {
  // SQLite ends the transaction by itself on some errors, and a ROLLBACK would then fail.
  if (mDone || !mDb.InTransaction()) return;
  // This may run while another exception unwinds, where a second one leaving the destructor would
  // terminate the program.
  try {
    mDb.ExecuteScript("ROLLBACK;");
  } catch (const StoreError& error) {
    eng::Log::Error(std::string("[server] rollback failed: ") + error.what());
  }
}

void SqliteTransaction::Commit() {
  // If COMMIT throws, mDone stays false and the destructor still rolls back.
  mDb.ExecuteScript("COMMIT;");
  mDone = true;
}

}  // namespace gs
