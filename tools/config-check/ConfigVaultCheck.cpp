/*
 * Checks the vault's two tables: power levels and rooms. CheckLevels asks for each level's row,
 * compares its numbers and takes apart its text lists of rooms and needs; CheckRooms does the same
 * for the rooms and what their jobs yield and use. Both rely on Split and IsCount to read the
 * lists, and each looks into the other's table, levels for the rooms they name and rooms for a
 * level that opens them. Malformed values become VALUE findings and unknown ids REFERENCE
 * findings.
 */
#include "tools/config-check/ConfigVaultCheck.h"

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/config/VaultPowerConfig.h"
#include "game/data/config/VaultRoomConfig.h"
#include "game/data/config/VaultRules.h"
#include "tools/config-check/ConfigCheckContext.h"

namespace {

constexpr const char* POWER_TABLE = "VaultPowerConfig";
constexpr const char* ROOM_TABLE = "VaultRoomConfig";

// Empty text gives no pieces, but empty pieces inside a text are kept: "a;;b" gives three and "a;"
// gives two, so a stray separator shows up as a bad entry. The pieces are views into text, which
// must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  if (text.empty()) return pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    pieces.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return pieces;
    start = at + 1;
  }
}

// The whole text must be one number above 0. "12x" fails because parsing stops early, "-3" because
// of its sign, and a number too large for int32_t because from_chars reports an error. value is
// meaningful just when this returns true.
bool IsCount(std::string_view text, int32_t& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size() && value > 0;
}

std::string LevelName(int32_t level) { return "level " + std::to_string(level); }
std::string RoomName(int32_t room) { return "room " + std::to_string(room); }

// "prop,count" entries separated by ";"; "power" is a need, not an item.
void CheckNeeds(ConfigCheckContext& context, const std::string& row, const char* field, std::string_view text) {
  // For "wood,2;power,5" wood must be an item, while power passes without a lookup. Empty text has
  // no entries and gives no finding.
  for (std::string_view entry : Split(text, ';')) {
    const std::vector<std::string_view> pieces = Split(entry, ',');
    int32_t count = 0;
    // The size test comes first, since pieces[1] exists just when the entry has a comma. The
    // branch below can then use pieces[0].
    if (pieces.size() != 2 || !IsCount(pieces[1], count)) {
      context.Add(ConfigFinding::VALUE, ROOM_TABLE, row, field,
                  "entry \"" + std::string(entry) + "\" is not a prop id and a count above 0");
    } else if (pieces[0] != "power" && !context.Has(ConfigCheckContext::IdKind::ITEM, pieces[0])) {
      context.Add(ConfigFinding::REFERENCE, ROOM_TABLE, row, field,
                  "\"" + std::string(pieces[0]) + "\" is no item of ItemConfig");
    }
  }
}

}  // namespace

void ConfigVaultCheck::Run(ConfigCheckContext& context) {
  CheckLevels(context);
  CheckRooms(context);
}

// Goes through the levels upward, because each level's worker count is compared with the one
// before it.
void ConfigVaultCheck::CheckLevels(ConfigCheckContext& context) {
  const VaultPowerConfig& power = VaultPowerConfig::instance();
  // Worker count of the last level that had a row; a missing level leaves it as it was.
  int32_t workers = 0;
  for (int32_t level = 1; level <= VaultRules::POWER_LEVEL_MAX; ++level) {
    const PowerLevelItem* row = power.GetPowerLevelItenm(level);
    if (!row) {
      context.Add(ConfigFinding::VALUE, POWER_TABLE, LevelName(level), "powerTable",
                  "has no row; the vault needs every level from 1 to " + std::to_string(VaultRules::POWER_LEVEL_MAX));
      continue;
    }
    const std::string name = LevelName(level);
    if (row->output <= 0) context.Add(ConfigFinding::VALUE, POWER_TABLE, name, "output", "must be above 0");
    if (row->volume <= 0) context.Add(ConfigFinding::VALUE, POWER_TABLE, name, "volume", "must be above 0");
    // Level 1 is exempt from the power test.
    if (level > 1 && row->power <= 0) context.Add(ConfigFinding::VALUE, POWER_TABLE, name, "power", "must be above 0");
    if (row->num < workers) {
      context.Add(ConfigFinding::VALUE, POWER_TABLE, name, "num",
                  "is " + std::to_string(row->num) + ", fewer workers than the level below (" +
                      std::to_string(workers) + ")");
    }
    // Updated even after a drop, so the next level is measured against this one. Counts 2, 4, 3, 3
    // give one finding, at the third level.
    workers = row->num;
    for (std::string_view piece : Split(row->room, ';')) {
      int32_t room = 0;
      // The number must parse before it is used for the lookup. An empty room field has no pieces,
      // so a level may open no room.
      if (!IsCount(piece, room) || !VaultRoomConfig::instance().GetRoomItem(room)) {
        context.Add(ConfigFinding::REFERENCE, POWER_TABLE, name, "room",
                    "\"" + std::string(piece) + "\" is no room of VaultRoomConfig");
      }
    }
    // The game stops reading the groups at the first bad entry, silently.
    const std::vector<std::string_view> entries = Split(row->task, ';');
    // All entries are examined, also those after a bad one, so a single run shows each entry that
    // needs attention.
    for (std::string_view entry : entries) {
      const std::vector<std::string_view> pieces = Split(entry, ',');
      int32_t count = 0;
      int32_t group = 0;
      if (pieces.size() != 3 || !IsCount(pieces[1], count) || !IsCount(pieces[2], group)) {
        context.Add(ConfigFinding::VALUE, POWER_TABLE, name, "task",
                    "entry \"" + std::string(entry) + "\" is not a prop id, a count and a group above 0");
      } else if (!context.Has(ConfigCheckContext::IdKind::ITEM, pieces[0])) {
        context.Add(ConfigFinding::REFERENCE, POWER_TABLE, name, "task",
                    "\"" + std::string(pieces[0]) + "\" is no item of ItemConfig");
      }
    }
    // A task list may be empty as long as the level has no workers.
    if (row->num > 0 && entries.empty()) {
      context.Add(ConfigFinding::VALUE, POWER_TABLE, name, "task", "lists no need group for the level's workers");
    }
  }
  // The loop above asks for levels 1 to the maximum and so does not meet rows with an ID outside
  // that range; this pass over the raw table finds them.
  for (const PowerLevelItem& row : power.powerTable) {
    if (row.ID < 1 || row.ID > VaultRules::POWER_LEVEL_MAX) {
      context.Add(ConfigFinding::VALUE, POWER_TABLE, LevelName(row.ID), "ID",
                  "lies outside the levels 1 to " + std::to_string(VaultRules::POWER_LEVEL_MAX));
    }
  }
}

void ConfigVaultCheck::CheckRooms(ConfigCheckContext& context) {
  const VaultRoomConfig& rooms = VaultRoomConfig::instance();
  // These four ids are fixed in VaultRules, so their rows must exist whatever else the table
  // holds.
  for (int32_t id : {VaultRules::POWER_ROOM_ID, VaultRules::SLEEP_ROOM_ID, VaultRules::SAFE_ROOM_ID,
                     VaultRules::STORE_ROOM_ID}) {
    if (!rooms.GetRoomItem(id)) context.Add(ConfigFinding::VALUE, ROOM_TABLE, RoomName(id), "roomList", "has no row");
  }
  for (const VaultRoomItem& room : rooms.roomList) {
    const std::string name = RoomName(room.ID);
    // The power and sleep rooms need no level to open them; another room must be found by the
    // lookup up to the highest level.
    const bool openAtStart = room.ID == VaultRules::POWER_ROOM_ID || room.ID == VaultRules::SLEEP_ROOM_ID;
    if (!openAtStart && !VaultPowerConfig::instance().GetCanUndlockPowerLevel(room.ID, VaultRules::POWER_LEVEL_MAX)) {
      context.Add(ConfigFinding::VALUE, ROOM_TABLE, name, "ID", "no level's room list opens it");
    }
    if (room.time < 0) context.Add(ConfigFinding::VALUE, ROOM_TABLE, name, "time", "is below 0");
    // A room with time 0 is treated as having no job, so its product and expend are not read.
    if (room.time > 0) {
      CheckNeeds(context, name, "product", room.product);
      // CheckNeeds lets "power,5" and empty text through, since both are fine for a need. A
      // product has to be a prop, so they are caught here: the first by its prefix, the second by
      // its lack of a comma.
      if (room.product.rfind("power", 0) == 0 || room.product.rfind("coin", 0) == 0 ||
          room.product.find(',') == std::string::npos) {
        context.Add(ConfigFinding::VALUE, ROOM_TABLE, name, "product", "a job must yield a prop and its count");
      }
      // Unlike the product, what a job uses up may be empty or include power.
      CheckNeeds(context, name, "expend", room.expend);
    }
  }
}
