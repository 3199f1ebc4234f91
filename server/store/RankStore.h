#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gs {

class SqliteDatabase;

struct RankRow {
  std::int64_t position = 0;  // from 1
  std::string name{};
  std::int64_t time = 0;  // game seconds survived
};

// The leaderboard: one row per account with its best survival time. Ties go
// to the earlier upload.
class RankStore {
 public:
  explicit RankStore(SqliteDatabase& db) : mDb(db) {}

  // Keeps the longer of the stored and the uploaded time; the name is always
  // the latest.
  void Upload(std::int64_t accountId, std::string_view name, std::int64_t time, std::int64_t now);
  // The best rows, longest first.
  std::vector<RankRow> Top(std::int64_t limit);
  std::optional<RankRow> Of(std::int64_t accountId);

 private:
  SqliteDatabase& mDb;
};

}  // namespace gs
