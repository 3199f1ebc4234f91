#pragma once

#include "server/store/SqliteStatement.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

struct sqlite3;

namespace gs {

class SqliteDatabase;

// A cached statement handed out by SqliteDatabase::Prepare; resets it when it
// goes, so no statement stays half-stepped across a commit.
class StatementLease {
 public:
  explicit StatementLease(SqliteStatement& statement) : mStatement(&statement) {}
  ~StatementLease() { mStatement->Reset(); }
  StatementLease(const StatementLease&) = delete;
  StatementLease& operator=(const StatementLease&) = delete;

  SqliteStatement* operator->() const { return mStatement; }
  SqliteStatement& operator*() const { return *mStatement; }

 private:
  SqliteStatement* mStatement;
};

// One SQLite connection. Not thread-safe: its user serialises access (the
// game server runs one command at a time). Values reach SQL only through
// prepared statements; ExecuteScript is for constant text without values.
class SqliteDatabase {
 public:
  static constexpr const char* IN_MEMORY = ":memory:";

  // Opens or creates the file (IN_MEMORY: a private database in memory), with
  // foreign keys on. Throws StoreError.
  explicit SqliteDatabase(const std::filesystem::path& file);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  // Constant SQL (schema, transaction control), never with values in it.
  void ExecuteScript(const char* sql);

  // The statement for this constant SQL text, prepared once and cached.
  StatementLease Prepare(const char* sql);

  std::int64_t LastInsertRowId() const;
  bool InTransaction() const;

 private:
  sqlite3* mDb = nullptr;
  std::map<std::string, std::unique_ptr<SqliteStatement>, std::less<>> mStatements;
};

// BEGIN IMMEDIATE on construction; ROLLBACK when destroyed uncommitted.
class SqliteTransaction {
 public:
  explicit SqliteTransaction(SqliteDatabase& db);
  ~SqliteTransaction();
  SqliteTransaction(const SqliteTransaction&) = delete;
  SqliteTransaction& operator=(const SqliteTransaction&) = delete;

  void Commit();

 private:
  SqliteDatabase& mDb;
  bool mDone = false;
};

}  // namespace gs
