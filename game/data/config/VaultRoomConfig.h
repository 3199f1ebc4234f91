#pragma once

#include "game/data/config/MetaConfigTable.h"
#include "game/data/config/VaultRoomItem.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The vault's rooms (asset "VaultRoomConfig").
class VaultRoomConfig : public MetaConfigTable<VaultRoomConfig> {
 public:
  // Reads {"roomList": [...]}. Throws ConfigLoadError on bad JSON, a member
  // of the wrong type or a repeated ID, and then stays empty.
  void Initialize(std::string_view jsonText);

  // The row; null when none.
  const VaultRoomItem* GetRoomItem(int32_t id) const;
  // The language key "Room_<id>"; empty without a row (the caller looks it up).
  std::string GetRoomNameKey(int32_t id) const;
  // The language key "Refuge_<id>"; empty without a row.
  std::string GetRoomInfo(int32_t id) const;
  // The needs of one job from the row's expend; empty without a row.
  std::map<std::string, int32_t> GetNeedProp(int32_t roomId) const;
  // The count of the first "power" entry of expend; 0 when none.
  int32_t GetNeedPower(int32_t roomId) const;
  // The part of product before the first ","; none without a row.
  std::optional<std::string> GetRoomProtuct(int32_t roomId) const;

  // An expend text as a need map ("9001,2;power,50" → {9001: 2, power: 50}).
  static std::map<std::string, int32_t> ParseExpend(std::string_view expend);

  std::vector<VaultRoomItem> roomList;
  std::map<int32_t, const VaultRoomItem*> roomListDic;

 private:
  friend class MetaConfigTable<VaultRoomConfig>;
  VaultRoomConfig() = default;
};
