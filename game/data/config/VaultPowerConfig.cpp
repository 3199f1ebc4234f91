/*
 * Loads the vault's power table and answers lookups by level. Initialize fills the row vector and
 * an index of pointers into it; the other lookups go through GetPowerLevelItenm and turn a missing
 * row into 0, null or an empty result. The hiring needs are separate state for one level at a
 * time: UpdataNPCNeed parses that level's task text into NpcNeedData and mGroupOrder, so it has to
 * run before GetNpcNeed and RandomGetNeedGroup have anything to return.
 */
#include "game/data/config/VaultPowerConfig.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/config/MetaJson.h"
#include "game/data/config/VaultListText.h"

namespace {

constexpr const char* TABLE = "VaultPowerConfig";

void ReadRow(const MetaJson& reader, const MetaJson::Json& row, PowerLevelItem& out) {
  reader.Field(row, "ID", out.ID);
  reader.Field(row, "output", out.output);
  reader.Field(row, "volume", out.volume);
  reader.Field(row, "power", out.power);
  reader.Field(row, "room", out.room);
  reader.Field(row, "num", out.num);
  reader.Field(row, "task", out.task);
  reader.Field(row, "heart", out.heart);
}

}  // namespace

void VaultPowerConfig::Initialize(std::string_view jsonText) {
  LoadOnce(TABLE, [&] {
    const MetaJson::Json root = MetaJson::ParseRoot(jsonText, TABLE);
    const MetaJson reader(TABLE);
    std::vector<PowerLevelItem> rows;
    reader.RootList(root, "powerTable", rows, ReadRow);
    // Positions are collected while the rows are still local, so a repeated ID throws before any
    // member has changed.
    std::map<int32_t, std::size_t> byLevel;
    for (std::size_t i = 0; i < rows.size(); ++i) reader.AddUnique(byLevel, rows[i].ID, i);

    powerTable = std::move(rows);
    powerLevelListDic.clear();
    // The pointers are taken after the move into powerTable. Adding to or replacing that vector
    // later would leave them dangling.
    for (const auto& [level, index] : byLevel) powerLevelListDic.emplace(level, &powerTable[index]);
    eng::Log::Info(std::string("obj.powerLevelList:") + root.at("powerTable").dump());
  });
}

const PowerLevelItem* VaultPowerConfig::GetPowerLevelItenm(int32_t level) const {
  auto it = powerLevelListDic.find(level);
  return it == powerLevelListDic.end() ? nullptr : it->second;
}

int32_t VaultPowerConfig::GetPowervolume(int32_t level) const {
  const PowerLevelItem* row = GetPowerLevelItenm(level);
  return row ? row->volume : 0;
}

int32_t VaultPowerConfig::GetPowerOutput(int32_t level) const {
  const PowerLevelItem* row = GetPowerLevelItenm(level);
  return row ? row->output : 0;
}

int32_t VaultPowerConfig::GetCanUseUPCNum(int32_t level) const {
  const PowerLevelItem* row = GetPowerLevelItenm(level);
  return row ? row->num : 0;
}

std::vector<std::string> VaultPowerConfig::GetCanUnlockRooms(int32_t level) const {
  std::vector<std::string> rooms;
  const PowerLevelItem* row = GetPowerLevelItenm(level);
  // Split gives one empty piece for an empty text, so without this check such a level would return
  // one empty room id.
  if (!row || row->room.empty()) return rooms;
  for (std::string_view piece : VaultListText::Split(row->room, ';')) rooms.emplace_back(piece);
  return rooms;
}

const PowerLevelItem* VaultPowerConfig::GetCanUndlockPowerLevel(int32_t roomID, int32_t maxLevel) const {
  // Levels are tried upwards, so the lowest one listing the room wins. If levels 3 and 5 both list
  // 6, the row of level 3 is returned. Levels without a row are passed over.
  for (int32_t level = 1; level <= maxLevel; ++level) {
    const PowerLevelItem* row = GetPowerLevelItenm(level);
    if (!row || row->room.empty()) continue;
    for (std::string_view piece : VaultListText::Split(row->room, ';')) {
      int32_t id = 0;
      if (VaultListText::ReadInt(piece, id) && id == roomID) return row;
    }
  }
  return nullptr;
}

// "9001,2,1;9002,3,2;9001,5,1" gives group 1 with {9001: 5}, then group 2 with {9002: 3}.
VaultPowerConfig::NeedGroups VaultPowerConfig::ParseTask(std::string_view task) {
  NeedGroups groups;
  if (task.empty()) return groups;
  for (std::string_view entry : VaultListText::Split(task, ';')) {
    const std::vector<std::string_view> pieces = VaultListText::Split(entry, ',');
    int32_t count = 0;
    int32_t group = 0;
    // Fields after the third are ignored. A trailing ";" leaves an empty last entry, which ends
    // the loop here with the earlier groups kept.
    if (pieces.size() < 3 || !VaultListText::ReadInt(pieces[1], count) ||
        !VaultListText::ReadInt(pieces[2], group)) {
      break;
    }
    // A linear search over a vector keeps the groups in order of first appearance, which a map
    // sorted by id would lose.
    auto it = groups.begin();
    while (it != groups.end() && it->first != group) ++it;
    if (it == groups.end()) {
      groups.push_back({group, {}});
      it = groups.end() - 1;
    }
    auto& needs = it->second;
    auto need = needs.begin();
    while (need != needs.end() && need->first != pieces[0]) ++need;
    if (need == needs.end()) needs.emplace_back(std::string(pieces[0]), count);
    else need->second = count;  // a prop named twice keeps the later count
  }
  return groups;
}

void VaultPowerConfig::UpdataNPCNeed(int32_t level) {
  // Cleared before the row lookup, so a level without a row leaves no needs behind from the level
  // before. This also invalidates pointers that GetNpcNeed gave out earlier.
  NpcNeedData.clear();
  mGroupOrder.clear();
  const PowerLevelItem* row = GetPowerLevelItenm(level);
  if (!row) return;
  for (auto& [group, needs] : ParseTask(row->task)) {
    mGroupOrder.push_back(group);
    NpcNeedData[group] = std::map<std::string, int32_t>(needs.begin(), needs.end());
  }
}

const std::map<std::string, int32_t>* VaultPowerConfig::GetNpcNeed(int32_t groupID) const {
  auto it = NpcNeedData.find(groupID);
  return it == NpcNeedData.end() ? nullptr : &it->second;
}

int32_t VaultPowerConfig::RandomGetNeedGroup() const {
  if (mGroupOrder.empty()) return 0;
  // The upper bound is exclusive: three groups draw 0, 1 or 2, each a valid position in
  // mGroupOrder.
  const int n = eng::Random::Range(0, static_cast<int>(mGroupOrder.size()));
  return mGroupOrder[static_cast<std::size_t>(n)];
}
