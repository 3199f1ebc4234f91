#pragma once

#include "server/store/AccountRow.h"
#include "server/store/VaultRow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gs {

class SqliteDatabase;

// The vaults of the accounts: counters, storehouse (in the order its props
// were first stored), open rooms and hired NPC workers.
class VaultStore {
 public:
  explicit VaultStore(SqliteDatabase& db) : mDb(db) {}

  std::optional<VaultRow> Find(std::int64_t accountId);
  void Insert(const VaultRow& vault);
  void Update(const VaultRow& vault);

  std::vector<StoreItem> Items(std::int64_t accountId);
  std::int64_t ItemCount(std::int64_t accountId, std::string_view itemId);
  void AddItem(std::int64_t accountId, std::string_view itemId, std::int64_t num);
  // False, changing nothing, when fewer than num are stored.
  bool TakeItem(std::int64_t accountId, std::string_view itemId, std::int64_t num);

  std::vector<VaultRoomRow> Rooms(std::int64_t accountId);
  std::optional<VaultRoomRow> Room(std::int64_t accountId, std::int64_t roomId);
  void PutRoom(std::int64_t accountId, const VaultRoomRow& room);

  std::vector<std::string> Hired(std::int64_t accountId);
  bool IsHired(std::int64_t accountId, std::string_view npc);
  void Hire(std::int64_t accountId, std::string_view npc);
  void Release(std::int64_t accountId, std::string_view npc);

 private:
  // Runs sql with the row's fields bound to ?1 (account) to ?7 (power_since).
  void WriteRow(const char* sql, const VaultRow& vault);
  SqliteDatabase& mDb;
};

}  // namespace gs
