/*
 * Gathers one account's vault for a command and judges it by the level table and the store. The
 * constructor loads the row or drafts a new one in memory, and the counters then change in mRow
 * alone until Save writes them. Rooms, hired workers and props are looked up in the store at each
 * call, and props are taken there directly.
 */
#include "server/commands/VaultLedger.h"

#include "server/commands/VaultPowerClock.h"

#include "game/data/config/VaultPowerConfig.h"
#include "game/data/config/VaultRoomConfig.h"
#include "game/data/config/VaultRules.h"

#include <algorithm>

namespace gs {

VaultLedger::VaultLedger(SqliteDatabase& db, std::int64_t accountId, std::int64_t now) : mStore(db), mNow(now) {
  if (std::optional<VaultRow> row = mStore.Find(accountId)) {
    mRow = *row;
    mExists = true;
  } else {
    mRow.accountId = accountId;
    // The clock starts now, so a new vault gains nothing for the time before it.
    mRow.powerSince = now;
  }
}

const PowerLevelItem* VaultLedger::LevelRow() const {
  return VaultPowerConfig::instance().GetPowerLevelItenm(static_cast<int32_t>(mRow.level));
}

std::int64_t VaultLedger::TopLevel() const {
  const auto& levels = VaultPowerConfig::instance().powerLevelListDic;
  return levels.empty() ? 0 : levels.rbegin()->first;
}

void VaultLedger::AccruePower() {
  const PowerLevelItem* level = LevelRow();
  // A level the table lacks counts as output 0: nothing is gained and the clock restarts at now.
  // With output 100 and space left, 50 seconds give 100 * 50 / 3600 = 1 power and move powerSince
  // on by 36 seconds, so 14 still count next time.
  VaultPowerClock::Accrue(mRow, mNow, level ? level->output : 0, level ? level->volume : 0);
}

void VaultLedger::Save() {
  if (mExists) {
    mStore.Update(mRow);
  } else {
    mStore.Insert(mRow);
    mExists = true;
  }
}

std::vector<VaultRoomRow> VaultLedger::Rooms() {
  std::vector<VaultRoomRow> rooms = mStore.Rooms(mRow.accountId);
  // These two rooms are open even without a stored row; the check keeps a stored one from being
  // listed twice.
  for (std::int64_t id : {VaultRules::POWER_ROOM_ID, VaultRules::SLEEP_ROOM_ID}) {
    if (std::none_of(rooms.begin(), rooms.end(), [id](const VaultRoomRow& room) { return room.roomId == id; })) {
      rooms.push_back({id, {}, 0});
    }
  }
  std::sort(rooms.begin(), rooms.end(), [](const VaultRoomRow& a, const VaultRoomRow& b) { return a.roomId < b.roomId; });
  return rooms;
}

bool VaultLedger::IsOpen(std::int64_t roomId) {
  return roomId == VaultRules::POWER_ROOM_ID || roomId == VaultRules::SLEEP_ROOM_ID ||
         mStore.Room(mRow.accountId, roomId).has_value();
}

bool VaultLedger::IsUnlockable(std::int64_t roomId) const {
  const PowerLevelItem* from =
      VaultPowerConfig::instance().GetCanUndlockPowerLevel(static_cast<int32_t>(roomId), static_cast<int32_t>(TopLevel()));
  return from && from->ID <= mRow.level;
}

bool VaultLedger::IsNpcOfLevel(std::string_view npc) const {
  const PowerLevelItem* level = LevelRow();
  for (int32_t n = 1; level && n <= level->num; ++n) {
    if (VaultRules::NpcWorkerId(n) == npc) return true;
  }
  return false;
}

bool VaultLedger::IsFreeWorker(std::string_view npc) {
  const std::vector<std::string> players = PlayerCharacters();
  // A player character needs no hiring; an NPC must be both within the level's number and hired.
  const bool exists = std::find(players.begin(), players.end(), npc) != players.end() ||
                      (IsNpcOfLevel(npc) && mStore.IsHired(mRow.accountId, npc));
  if (!exists) return false;
  for (const VaultRoomRow& room : mStore.Rooms(mRow.accountId)) {
    if (room.npc == npc) return false;
  }
  return true;
}

bool VaultLedger::TakeNeeds(const std::map<std::string, int32_t>& needs, std::vector<StoreItem>& taken,
                            std::int64_t& powerUsed) {
  powerUsed = 0;
  // Everything is checked before anything is taken, so a missing last need leaves the earlier ones
  // untouched. A negative count would pass the held check and then add power, hence its refusal.
  for (const auto& [id, count] : needs) {
    if (count < 0) return false;
    const std::int64_t held = id == "power" ? mRow.electric : mStore.ItemCount(mRow.accountId, id);
    if (held < count) return false;
  }
  for (const auto& [id, count] : needs) {
    if (id == "power") {
      // Changes only the row in memory; the caller has to Save for it to last.
      mRow.electric -= count;
      powerUsed += count;
    } else if (count > 0) {
      mStore.TakeItem(mRow.accountId, id, count);
      taken.push_back({id, count});
    }
  }
  return true;
}

}  // namespace gs
