/*
 * Tracks the current run of each account and its purchases per shop row. The purchase rows refer
 * to the run by foreign key, so they can exist only while it does and vanish with it.
 */
#include "server/store/RunStore.h"

#include "server/store/SqliteDatabase.h"

namespace gs {

std::optional<RunRow> RunStore::Find(std::int64_t accountId) {
  auto query = mDb.Prepare("SELECT started_at, revives FROM runs WHERE account_id = ?1");
  query->Bind(1, accountId);
  if (!query->Step()) return std::nullopt;
  return RunRow{accountId, query->Int(0), query->Int(1)};
}

void RunStore::Begin(std::int64_t accountId, std::int64_t now) {
  // An existing run would make the INSERT fail on the primary key, and deleting it also clears its
  // purchase counts. The new row leaves out revives, which starts at its default 0.
  End(accountId);
  mDb.Prepare("INSERT INTO runs (account_id, started_at) VALUES (?1, ?2)")->Bind(1, accountId).Bind(2, now).Run();
}

void RunStore::End(std::int64_t accountId) {
  // The purchase counts go with the run (ON DELETE CASCADE).
  mDb.Prepare("DELETE FROM runs WHERE account_id = ?1")->Bind(1, accountId).Run();
}

// Without a run this matches no row and stores nothing.
void RunStore::SetRevives(std::int64_t accountId, std::int64_t revives) {
  mDb.Prepare("UPDATE runs SET revives = ?2 WHERE account_id = ?1")->Bind(1, accountId).Bind(2, revives).Run();
}

std::int64_t RunStore::PurchaseCount(std::int64_t accountId, std::string_view shopId) {
  auto query = mDb.Prepare("SELECT num FROM run_purchases WHERE account_id = ?1 AND shop_id = ?2");
  query->Bind(1, accountId).Bind(2, shopId);
  return query->Step() ? query->Int(0) : 0;
}

// The first purchase stores 1 and later ones add 1. Without a run the foreign key fails and Run
// throws StoreError.
void RunStore::AddPurchase(std::int64_t accountId, std::string_view shopId) {
  mDb.Prepare(
         "INSERT INTO run_purchases (account_id, shop_id, num) VALUES (?1, ?2, 1) "
         "ON CONFLICT (account_id, shop_id) DO UPDATE SET num = num + 1")
      ->Bind(1, accountId)
      .Bind(2, shopId)
      .Run();
}

}  // namespace gs
