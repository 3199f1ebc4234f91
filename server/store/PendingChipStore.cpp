/*
 * Keeps a per-account queue of coin amounts: Add appends a row, and Take removes the lowest id
 * that matches skill and count, so equal entries are used up one by one.
 */
#include "server/store/PendingChipStore.h"

#include "server/store/SqliteDatabase.h"

namespace gs {

void PendingChipStore::Add(std::int64_t accountId, std::string_view skillId, std::int64_t num, std::int64_t coins) {
  mDb.Prepare("INSERT INTO pending_chip_changes (account_id, skill_id, num, coins) VALUES (?1, ?2, ?3, ?4)")
      ->Bind(1, accountId)
      .Bind(2, skillId)
      .Bind(3, num)
      .Bind(4, coins)
      .Run();
}

// With two equal entries, the first call returns the older one's coins, the second the other's,
// and the third nullopt.
std::optional<std::int64_t> PendingChipStore::Take(std::int64_t accountId, std::string_view skillId,
                                                   std::int64_t num) {
  std::int64_t id = 0;
  std::int64_t coins = 0;
  {
    // The block ends the lease and so resets the SELECT before the DELETE runs. The columns are
    // copied out first, as they cannot be read after a reset.
    auto query = mDb.Prepare(
        "SELECT id, coins FROM pending_chip_changes WHERE account_id = ?1 AND skill_id = ?2 AND num = ?3 "
        "ORDER BY id LIMIT 1");
    query->Bind(1, accountId).Bind(2, skillId).Bind(3, num);
    if (!query->Step()) return std::nullopt;
    id = query->Int(0);
    coins = query->Int(1);
  }
  mDb.Prepare("DELETE FROM pending_chip_changes WHERE id = ?1")->Bind(1, id).Run();
  return coins;
}

std::int64_t PendingChipStore::Count(std::int64_t accountId) {
  auto query = mDb.Prepare("SELECT COUNT(*) FROM pending_chip_changes WHERE account_id = ?1");
  query->Bind(1, accountId);
  return query->Step() ? query->Int(0) : 0;
}

}  // namespace gs
