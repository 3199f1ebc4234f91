/*
 * Wraps one SQLite statement: parameters are bound, Step advances it, and the column readers look
 * at the current row, so they have a value to read only after Step returned true. Failures in
 * preparing, binding or stepping become a StoreError that carries the SQL text.
 */
#include "server/store/SqliteStatement.h"

#include "server/store/StoreError.h"

#include <sqlite3.h>

#include <climits>

namespace gs {

namespace {

// SQLite takes these lengths as int, so a size above INT_MAX is refused before the cast could
// change it.
int CheckedSize(std::string_view bytes) {
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) throw StoreError("value too large for SQLite");
  return static_cast<int>(bytes.size());
}

}  // namespace

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : mDb(db), mSql(sql) {
  // The extra 1 counts the terminating zero, which spares SQLite a copy of the text. Only the
  // first statement in the text is compiled.
  if (sqlite3_prepare_v2(mDb, mSql.c_str(), CheckedSize(mSql) + 1, &mStatement, nullptr) != SQLITE_OK) {
    throw StoreError("prepare failed (" + std::string(sqlite3_errmsg(mDb)) + "): " + mSql);
  }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(mStatement); }

void SqliteStatement::CheckBind(int result, int index) {
  if (result != SQLITE_OK) {
    throw StoreError("bind of parameter " + std::to_string(index) + " failed (" + sqlite3_errmsg(mDb) + "): " + mSql);
  }
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
  CheckBind(sqlite3_bind_int64(mStatement, index, value), index);
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
  // An empty view may have no data pointer, which SQLite would bind as NULL.
  const char* data = text.data() ? text.data() : "";
  // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the caller's view need not
  // outlive it.
  CheckBind(sqlite3_bind_text(mStatement, index, data, CheckedSize(text), SQLITE_TRANSIENT), index);
  return *this;
}

SqliteStatement& SqliteStatement::BindBlob(int index, std::string_view bytes) {
  // As for texts: a null pointer would bind NULL, not an empty blob.
  static const char EMPTY = 0;
  const char* data = bytes.data() ? bytes.data() : &EMPTY;
  CheckBind(sqlite3_bind_blob(mStatement, index, data, CheckedSize(bytes), SQLITE_TRANSIENT), index);
  return *this;
}

SqliteStatement& SqliteStatement::BindNull(int index) {
  CheckBind(sqlite3_bind_null(mStatement, index), index);
  return *this;
}

bool SqliteStatement::Step() {
  const int result = sqlite3_step(mStatement);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  // The message is copied before the reset, since later SQLite calls may overwrite it.
  const std::string message = sqlite3_errmsg(mDb);
  sqlite3_reset(mStatement);
  throw StoreError("step failed (" + message + "): " + mSql);
}

void SqliteStatement::Run() {
  while (Step()) {
  }
}

// The count belongs to the connection, so read it before another statement changes rows.
int SqliteStatement::Changes() const { return sqlite3_changes(mDb); }

std::int64_t SqliteStatement::Int(int column) const { return sqlite3_column_int64(mStatement, column); }

std::string SqliteStatement::Text(int column) const {
  // The text is fetched before its byte count because fetching may convert the value, and the
  // count must be that of the converted text.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mStatement, column));
  if (!text) return {};
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(mStatement, column)));
}

std::string SqliteStatement::Blob(int column) const {
  const void* data = sqlite3_column_blob(mStatement, column);
  // SQLite returns a null pointer for a zero-length blob as well as for NULL; IsNull tells them
  // apart.
  if (!data) return {};
  return std::string(static_cast<const char*>(data), static_cast<std::size_t>(sqlite3_column_bytes(mStatement, column)));
}

bool SqliteStatement::IsNull(int column) const { return sqlite3_column_type(mStatement, column) == SQLITE_NULL; }

int SqliteStatement::ColumnCount() const { return sqlite3_column_count(mStatement); }

void SqliteStatement::Reset() {
  // A reset alone keeps the bound values, and a parameter left unbound next time would silently
  // reuse the old one instead of being NULL.
  sqlite3_reset(mStatement);
  sqlite3_clear_bindings(mStatement);
}

}  // namespace gs
