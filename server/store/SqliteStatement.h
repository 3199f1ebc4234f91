#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace gs {

// One prepared statement. Values only ever reach SQL through the Bind calls;
// parameters and columns are numbered as SQLite numbers them (parameters
// from 1, columns from 0). Not copyable; owned by SqliteDatabase's cache.
class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  SqliteStatement& Bind(int index, std::int64_t value);
  SqliteStatement& Bind(int index, std::string_view text);
  SqliteStatement& BindBlob(int index, std::string_view bytes);
  SqliteStatement& BindNull(int index);

  // Steps once: true while a row is there, false when done. Throws StoreError
  // on any failure (constraint violations included).
  bool Step();
  // Steps to the end, for statements that return no rows.
  void Run();
  // Rows changed by the last Run (sqlite3_changes of the connection).
  int Changes() const;

  std::int64_t Int(int column) const;
  std::string Text(int column) const;
  std::string Blob(int column) const;
  bool IsNull(int column) const;
  int ColumnCount() const;

  // Ready for the next use: reset and every parameter unbound.
  void Reset();

 private:
  void CheckBind(int result, int index);

  sqlite3* mDb = nullptr;  // not owned
  sqlite3_stmt* mStatement = nullptr;
  std::string mSql;
};

}  // namespace gs
