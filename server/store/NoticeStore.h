#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gs {

class SqliteDatabase;

// The announcement text per language code ("EN_US", "ZH_CN", ...).
class NoticeStore {
 public:
  explicit NoticeStore(SqliteDatabase& db) : mDb(db) {}

  void Set(std::string_view language, std::string_view content);
  std::optional<std::string> Get(std::string_view language);

 private:
  SqliteDatabase& mDb;
};

}  // namespace gs
