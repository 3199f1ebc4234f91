#pragma once

#include "game/data/records/BuildingStuffVoBasic.h"

#include <memory>
#include <vector>

class ItemVo;

// A chest in a building, or the run's storage box. Content changes are
// announced deferred (CHEST_VO_CHANGE).
class ChestVo : public BuildingStuffVoBasic {
 public:
  using ItemPtr = std::shared_ptr<ItemVo>;

  static constexpr const char* KEY_IS_REMOVED = "chest_a";
  static constexpr const char* KEY_ITEM_VO_LIST = "chest_b";
  static constexpr const char* KEY_IS_EXTRA_GAIN_CHEST = "chest_c";

  // Materials, throwables and food go onto a stack of the same id already in
  // the chest; anything else becomes a new stack with vo's durability.
  void AddItemVoNumInChest(const ItemPtr& vo, int addNum);
  // Takes |subNum| from vo, a stack of this chest; at 0 or below the stack goes.
  void SubItemVoNumInChest(const ItemPtr& vo, int subNum);

  // Writes only the valid stacks.
  void SubToJsonObject(Json& json) const override;
  // A chest saved without "chest_a" counts as searched.
  void SubFromJsonObject(const Json& json) override;
  const char* GetVoClassName() const override;
  std::shared_ptr<BuildingStuffVoBasic> Clone() const override;

  bool isRemoved = false;  // searched and gone
  std::vector<ItemPtr> itemVoList;
  // Still owes the extra drop of the chest hero skill.
  bool isExtraGainChest = false;
};
