/*
 * Reads and writes an account's vault in four tables: the vault row, its items, its rooms and its
 * hired NPCs. No method opens a transaction, so a change made of several calls is atomic only
 * inside one that the caller holds. The tables refer to accounts, so adding rows for an unknown
 * account throws StoreError.
 */
#include "server/store/VaultStore.h"

#include "server/store/SqliteDatabase.h"

namespace gs {

std::optional<VaultRow> VaultStore::Find(std::int64_t accountId) {
  auto query = mDb.Prepare(
      "SELECT level, electric, heart, box, pending_power, power_since FROM vaults WHERE account_id = ?1");
  query->Bind(1, accountId);
  if (!query->Step()) return std::nullopt;
  // The values fill VaultRow by position. All its fields have the same type, so a changed order in
  // the struct or the SELECT would mix them up without a compile error.
  return VaultRow{accountId,      query->Int(0), query->Int(1), query->Int(2),
                  query->Int(3), query->Int(4), query->Int(5)};
}

// A second vault for the same account breaks the primary key and throws StoreError.
void VaultStore::Insert(const VaultRow& vault) {
  WriteRow(
      "INSERT INTO vaults (account_id, level, electric, heart, box, pending_power, power_since) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
      vault);
}

// Writes every column, so the row passed in must be complete, such as one from Find with the
// changes made. Without a stored vault nothing is written and no error is raised.
void VaultStore::Update(const VaultRow& vault) {
  WriteRow(
      "UPDATE vaults SET level = ?2, electric = ?3, heart = ?4, box = ?5, pending_power = ?6, power_since = ?7 "
      "WHERE account_id = ?1",
      vault);
}

// INSERT and UPDATE share one numbering, from ?1 for the account to ?7 for power_since; a new
// column needs the same number in both.
void VaultStore::WriteRow(const char* sql, const VaultRow& vault) {
  mDb.Prepare(sql)
      ->Bind(1, vault.accountId)
      .Bind(2, vault.level)
      .Bind(3, vault.electric)
      .Bind(4, vault.heart)
      .Bind(5, vault.box)
      .Bind(6, vault.pendingPower)
      .Bind(7, vault.powerSince)
      .Run();
}

std::vector<StoreItem> VaultStore::Items(std::int64_t accountId) {
  std::vector<StoreItem> items;
  auto query = mDb.Prepare("SELECT item_id, num FROM vault_items WHERE account_id = ?1 ORDER BY seq");
  query->Bind(1, accountId);
  while (query->Step()) items.push_back({query->Text(0), query->Int(1)});
  return items;
}

std::int64_t VaultStore::ItemCount(std::int64_t accountId, std::string_view itemId) {
  auto query = mDb.Prepare("SELECT num FROM vault_items WHERE account_id = ?1 AND item_id = ?2");
  query->Bind(1, accountId).Bind(2, itemId);
  return query->Step() ? query->Int(0) : 0;
}

// A new item gets the account's highest seq plus 1, so Items lists it last; one already held keeps
// its seq and only grows. Adding 4 to a held 3 gives 7 in the same place.
void VaultStore::AddItem(std::int64_t accountId, std::string_view itemId, std::int64_t num) {
  // Without this, a negative num would pass into the sum and lower what is held.
  if (num <= 0) return;
  mDb.Prepare(
         "INSERT INTO vault_items (account_id, seq, item_id, num) VALUES (?1, "
         "(SELECT COALESCE(MAX(seq), 0) + 1 FROM vault_items WHERE account_id = ?1), ?2, ?3) "
         "ON CONFLICT (account_id, item_id) DO UPDATE SET num = num + excluded.num")
      ->Bind(1, accountId)
      .Bind(2, itemId)
      .Bind(3, num)
      .Run();
}

// Takes all or nothing. With 5 held, taking 7 returns false and changes nothing, taking 5 deletes
// the row, and taking 2 leaves 3.
bool VaultStore::TakeItem(std::int64_t accountId, std::string_view itemId, std::int64_t num) {
  if (num <= 0) return true;
  const std::int64_t held = ItemCount(accountId, itemId);
  if (held < num) return false;
  // The table's CHECK forbids a num of 0, so the row has to go. If the item is added again, it
  // sorts after those held by then.
  if (held == num) {
    mDb.Prepare("DELETE FROM vault_items WHERE account_id = ?1 AND item_id = ?2")
        ->Bind(1, accountId)
        .Bind(2, itemId)
        .Run();
  } else {
    mDb.Prepare("UPDATE vault_items SET num = num - ?3 WHERE account_id = ?1 AND item_id = ?2")
        ->Bind(1, accountId)
        .Bind(2, itemId)
        .Bind(3, num)
        .Run();
  }
  return true;
}

std::vector<VaultRoomRow> VaultStore::Rooms(std::int64_t accountId) {
  std::vector<VaultRoomRow> rooms;
  auto query = mDb.Prepare("SELECT room_id, npc, ends_at FROM vault_rooms WHERE account_id = ?1 ORDER BY room_id");
  query->Bind(1, accountId);
  while (query->Step()) rooms.push_back({query->Int(0), query->Text(1), query->Int(2)});
  return rooms;
}

std::optional<VaultRoomRow> VaultStore::Room(std::int64_t accountId, std::int64_t roomId) {
  auto query = mDb.Prepare("SELECT npc, ends_at FROM vault_rooms WHERE account_id = ?1 AND room_id = ?2");
  query->Bind(1, accountId).Bind(2, roomId);
  if (!query->Step()) return std::nullopt;
  return VaultRoomRow{roomId, query->Text(0), query->Int(1)};
}

// Serves both to open a room and to change its job. Both job columns are overwritten, so an empty
// npc with endsAt 0 clears the job and keeps the room open.
void VaultStore::PutRoom(std::int64_t accountId, const VaultRoomRow& room) {
  mDb.Prepare(
         "INSERT INTO vault_rooms (account_id, room_id, npc, ends_at) VALUES (?1, ?2, ?3, ?4) "
         "ON CONFLICT (account_id, room_id) DO UPDATE SET npc = excluded.npc, ends_at = excluded.ends_at")
      ->Bind(1, accountId)
      .Bind(2, room.roomId)
      .Bind(3, room.npc)
      .Bind(4, room.endsAt)
      .Run();
}

std::vector<std::string> VaultStore::Hired(std::int64_t accountId) {
  std::vector<std::string> hired;
  // Sorted by npc, not by the order of hiring, which the table does not record.
  auto query = mDb.Prepare("SELECT npc FROM vault_hired WHERE account_id = ?1 ORDER BY npc");
  query->Bind(1, accountId);
  while (query->Step()) hired.push_back(query->Text(0));
  return hired;
}

bool VaultStore::IsHired(std::int64_t accountId, std::string_view npc) {
  auto query = mDb.Prepare("SELECT 1 FROM vault_hired WHERE account_id = ?1 AND npc = ?2");
  query->Bind(1, accountId).Bind(2, npc);
  return query->Step();
}

// Hiring the same NPC again is ignored, but an unknown account still throws, because OR IGNORE
// does not cover foreign keys.
void VaultStore::Hire(std::int64_t accountId, std::string_view npc) {
  mDb.Prepare("INSERT OR IGNORE INTO vault_hired (account_id, npc) VALUES (?1, ?2)")
      ->Bind(1, accountId)
      .Bind(2, npc)
      .Run();
}

// Only the hired list changes: a room whose job names this NPC keeps it until PutRoom overwrites
// it.
void VaultStore::Release(std::int64_t accountId, std::string_view npc) {
  mDb.Prepare("DELETE FROM vault_hired WHERE account_id = ?1 AND npc = ?2")->Bind(1, accountId).Bind(2, npc).Run();
}

}  // namespace gs
