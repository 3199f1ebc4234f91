/*
 * Ranks accounts by their best time, in SQL. Upload merges a result into the account's single row,
 * Top numbers the rows in sort order, and Of counts the rows ahead of one account. Top and Of must
 * sort by the same three keys, or an account's own position would disagree with the list.
 */
#include "server/store/RankStore.h"

#include "server/store/SqliteDatabase.h"

namespace gs {

// Only a strictly longer time moves uploaded_at, so repeating a result keeps its place among ties:
// with 300 stored at 1000, uploading 300 at 2000 keeps 1000, while 301 sets 2000.
void RankStore::Upload(std::int64_t accountId, std::string_view name, std::int64_t time, std::int64_t now) {
  // SET reads the old row's values on every right-hand side.
  mDb.Prepare(
         "INSERT INTO leaderboard (account_id, name, time, uploaded_at) VALUES (?1, ?2, ?3, ?4) "
         "ON CONFLICT (account_id) DO UPDATE SET name = excluded.name, "
         "uploaded_at = CASE WHEN excluded.time > time THEN excluded.uploaded_at ELSE uploaded_at END, "
         "time = MAX(time, excluded.time)")
      ->Bind(1, accountId)
      .Bind(2, name)
      .Bind(3, time)
      .Bind(4, now)
      .Run();
}

std::vector<RankRow> RankStore::Top(std::int64_t limit) {
  auto query = mDb.Prepare(
      "SELECT name, time FROM leaderboard ORDER BY time DESC, uploaded_at ASC, account_id ASC LIMIT ?1");
  query->Bind(1, limit);
  std::vector<RankRow> rows;
  while (query->Step()) {
    rows.push_back({static_cast<std::int64_t>(rows.size()) + 1, query->Text(0), query->Int(1)});
  }
  return rows;
}

std::optional<RankRow> RankStore::Of(std::int64_t accountId) {
  auto query = mDb.Prepare(
      "SELECT mine.name, mine.time, "
      "(SELECT COUNT(*) FROM leaderboard other WHERE other.time > mine.time "
      "  OR (other.time = mine.time AND other.uploaded_at < mine.uploaded_at) "
      "  OR (other.time = mine.time AND other.uploaded_at = mine.uploaded_at AND other.account_id < mine.account_id)) "
      "FROM leaderboard mine WHERE mine.account_id = ?1");
  query->Bind(1, accountId);
  if (!query->Step()) return std::nullopt;
  // The subquery counts the rows ahead: none gives position 1, two give 3.
  return RankRow{query->Int(2) + 1, query->Text(0), query->Int(1)};
}

}  // namespace gs
