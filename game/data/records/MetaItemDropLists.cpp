// The drop tables' lists of new item stacks. They make records, so they are
// built with the records: the configuration library, which the server links,
// holds no record code.
#include "game/data/config/MetaItemConfig.h"
#include "game/data/config/MetaItemDropConfig.h"
#include "game/data/config/MetaItemDropInfo.h"
#include "game/data/records/ItemVo.h"

#include <algorithm>

std::vector<std::shared_ptr<ItemVo>> MetaItemDropInfo::CreateNewDropList() const {
  std::vector<std::shared_ptr<ItemVo>> list;
  for (const MetaItemDropBatch* row : DrawBatchRows()) {
    std::shared_ptr<ItemVo> stack;
    if (MetaItemConfig::instance().IsItemCanOverlay(row->itemID)) {
      auto it = std::find_if(list.begin(), list.end(), [&](const auto& vo) { return vo->metaID == row->itemID; });
      if (it != list.end()) stack = *it;
    }
    if (!stack) {
      stack = ItemVo::GetNewOne(row->itemID);
      list.push_back(stack);
    }
    stack->num += row->num;
  }
  return list;
}

std::vector<std::shared_ptr<ItemVo>> MetaItemDropConfig::CreateNewDropList(std::string_view key) const {
  const MetaItemDropInfo* info = GetDropInfo(key);
  if (!info) return {};
  return info->CreateNewDropList();
}
