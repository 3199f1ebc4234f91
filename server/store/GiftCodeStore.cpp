/*
 * Keeps gift codes, their item contents and who redeemed them in three tables tied together by the
 * code. Seed fills the first two, Find puts them back together, and HasRedeemed and Redeem work on
 * the redemptions.
 */
#include "server/store/GiftCodeStore.h"

#include "server/store/SqliteDatabase.h"

namespace gs {

bool GiftCodeStore::Seed(const GiftCode& code) {
  auto insert = mDb.Prepare(
      "INSERT OR IGNORE INTO gift_codes (code, boxes, coins, max_uses) VALUES (?1, ?2, ?3, ?4)");
  insert->Bind(1, code.code).Bind(2, code.boxes).Bind(3, code.coins).Bind(4, code.maxUses).Run();
  // No change means the code already exists. Stopping here keeps its use count and avoids adding
  // its items a second time.
  if (insert->Changes() == 0) return false;
  for (const StoreItem& item : code.items) {
    mDb.Prepare("INSERT INTO gift_code_items (code, item_id, num) VALUES (?1, ?2, ?3)")
        ->Bind(1, code.code)
        .Bind(2, item.id)
        .Bind(3, item.num)
        .Run();
  }
  return true;
}

// Reads the code's own row first, so an unknown code returns before its items are queried.
std::optional<GiftCode> GiftCodeStore::Find(std::string_view code) {
  GiftCode found;
  {
    auto query = mDb.Prepare("SELECT code, boxes, coins, max_uses, uses FROM gift_codes WHERE code = ?1");
    query->Bind(1, code);
    if (!query->Step()) return std::nullopt;
    found.code = query->Text(0);
    found.boxes = query->Int(1);
    found.coins = query->Int(2);
    found.maxUses = query->Int(3);
    found.uses = query->Int(4);
  }
  auto items = mDb.Prepare("SELECT item_id, num FROM gift_code_items WHERE code = ?1 ORDER BY rowid");
  items->Bind(1, code);
  while (items->Step()) found.items.push_back({items->Text(0), items->Int(1)});
  return found;
}

bool GiftCodeStore::HasRedeemed(std::string_view code, std::int64_t accountId) {
  auto query = mDb.Prepare("SELECT 1 FROM gift_code_redemptions WHERE code = ?1 AND account_id = ?2");
  query->Bind(1, code).Bind(2, accountId);
  return query->Step();
}

// Checks neither maxUses nor an earlier redemption; the caller must do so first. Both statements
// belong in one transaction, so uses stays in step with the redemption rows.
void GiftCodeStore::Redeem(std::string_view code, std::int64_t accountId, std::int64_t now) {
  mDb.Prepare("INSERT INTO gift_code_redemptions (code, account_id, redeemed_at) VALUES (?1, ?2, ?3)")
      ->Bind(1, code)
      .Bind(2, accountId)
      .Bind(3, now)
      .Run();
  mDb.Prepare("UPDATE gift_codes SET uses = uses + 1 WHERE code = ?1")->Bind(1, code).Run();
}

}  // namespace gs
