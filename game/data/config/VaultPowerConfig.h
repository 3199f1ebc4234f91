#pragma once

#include "game/data/config/MetaConfigTable.h"
#include "game/data/config/PowerLevelItem.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The vault's power levels (asset "VaultPowerConfig"). The lookups of "the
// current level" take that level, since the server reads the same table for
// each player's own level.
class VaultPowerConfig : public MetaConfigTable<VaultPowerConfig> {
 public:
  // Need groups in order of first appearance: group id → prop id → count.
  using NeedGroups = std::vector<std::pair<int32_t, std::vector<std::pair<std::string, int32_t>>>>;

  // Reads {"powerTable": [...]}. Throws ConfigLoadError on bad JSON, a member
  // of the wrong type or a repeated ID, and then stays empty.
  void Initialize(std::string_view jsonText);

  // The row of that level; null when none.
  const PowerLevelItem* GetPowerLevelItenm(int32_t level) const;
  // volume, output and num of the level's row; 0 without a row.
  int32_t GetPowervolume(int32_t level) const;
  int32_t GetPowerOutput(int32_t level) const;
  int32_t GetCanUseUPCNum(int32_t level) const;
  // The level's room list split at ";" (texts).
  std::vector<std::string> GetCanUnlockRooms(int32_t level) const;
  // The first level of 1 to maxLevel whose room list holds roomID; null when none.
  const PowerLevelItem* GetCanUndlockPowerLevel(int32_t roomID, int32_t maxLevel = 10) const;

  // Rebuilds NpcNeedData from the level's task text.
  void UpdataNPCNeed(int32_t level);
  // The need map of a group of the level last given to UpdataNPCNeed; null when none.
  const std::map<std::string, int32_t>* GetNpcNeed(int32_t groupID) const;
  // A group id drawn uniformly from n in [0, groups) as the n-th group; 0 without groups.
  int32_t RandomGetNeedGroup() const;
  // Group ids of NpcNeedData in order of first appearance.
  const std::vector<int32_t>& NeedGroupOrder() const { return mGroupOrder; }

  // A task text parsed: the groups in order, stopping silently at the first
  // entry that cannot be read.
  static NeedGroups ParseTask(std::string_view task);

  std::vector<PowerLevelItem> powerTable;
  std::map<int32_t, const PowerLevelItem*> powerLevelListDic;
  std::map<int32_t, std::map<std::string, int32_t>> NpcNeedData;

 private:
  friend class MetaConfigTable<VaultPowerConfig>;
  VaultPowerConfig() = default;

  std::vector<int32_t> mGroupOrder;
};
