#pragma once

#include "game/data/config/MetaConfigTable.h"
#include "game/data/config/MetaItemDropInfo.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ItemVo;

// The drop tables (asset "ItemDropConfig"): a key turns into a random list of
// item stacks. The draw rule, and how it favours a batch's first row, is at
// MetaItemDropInfo::DrawBatchRows.
class MetaItemDropConfig : public MetaConfigTable<MetaItemDropConfig> {
 public:
  // Fills the table from the JSON root {"dropList": [...]}. Throws
  // ConfigLoadError on bad JSON, a member of the wrong type, a duplicate key
  // or a negative weight, and then stays empty. A table already filled
  // ignores a second call (logged).
  void Initialize(std::string_view jsonText);

  // Null, logged as an error, for a key without a table.
  const MetaItemDropInfo* GetDropInfo(std::string_view key) const;

  // A new list drawn from the table of key (MetaItemDropInfo::CreateNewDropList);
  // empty, logged as an error, for a key without a table. Built with the
  // records, like the other.
  std::vector<std::shared_ptr<ItemVo>> CreateNewDropList(std::string_view key) const;

  // The JSON root's member. Never resized after Initialize.
  std::vector<MetaItemDropInfo> dropList;

 private:
  friend class MetaConfigTable<MetaItemDropConfig>;
  MetaItemDropConfig() = default;

  std::map<std::string, std::size_t, std::less<>> mDropDic;  // index into dropList
};
