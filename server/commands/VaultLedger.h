#pragma once

#include "server/store/AccountRow.h"
#include "server/store/VaultRow.h"
#include "server/store/VaultStore.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class PowerLevelItem;
class VaultRoomItem;

namespace gs {

class SqliteDatabase;

// One account's vault during one command: read from the store (or the new
// vault, kept only once something changes), judged by the vault tables.
class VaultLedger {
 public:
  static constexpr const char* PLAYER_CHARACTER = "Player01";

  VaultLedger(SqliteDatabase& db, std::int64_t accountId, std::int64_t now);

  VaultRow& row() { return mRow; }
  VaultStore& store() { return mStore; }
  std::int64_t now() const { return mNow; }
  std::int64_t accountId() const { return mRow.accountId; }

  // The row of the vault's level; null when the table lacks it.
  const PowerLevelItem* LevelRow() const;
  // The highest level of the table.
  std::int64_t TopLevel() const;
  // Brings the power room's content up to now at the current level.
  void AccruePower();
  // Whether the store holds this vault already.
  bool IsStored() const { return mExists; }
  // Saves the counters (creating the vault the first time).
  void Save();

  // The open rooms: the first two always, then every unlocked one, by id.
  std::vector<VaultRoomRow> Rooms();
  bool IsOpen(std::int64_t roomId);
  // Whether the room can be unlocked at the vault's level.
  bool IsUnlockable(std::int64_t roomId) const;

  // The player's own characters, then whether a worker exists and is idle.
  std::vector<std::string> PlayerCharacters() const { return {PLAYER_CHARACTER}; }
  bool IsNpcOfLevel(std::string_view npc) const;
  bool IsFreeWorker(std::string_view npc);

  // Whether every need is held (power against the vault's power); takes them
  // all when so, nothing otherwise. Props taken are listed in taken.
  bool TakeNeeds(const std::map<std::string, int32_t>& needs, std::vector<StoreItem>& taken,
                 std::int64_t& powerUsed);

 private:
  VaultStore mStore;
  std::int64_t mNow;
  VaultRow mRow;
  bool mExists = false;
};

}  // namespace gs
