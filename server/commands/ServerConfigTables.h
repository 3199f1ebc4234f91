#pragma once

#include "server/store/AccountRow.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class MetaItem;
class MetaShopItem;
class MetaSkill;

namespace gs {

// The game's read-only configuration tables as the server reads them: the
// same tables, loaded from the same bundle folder, with lookups that do not
// log a miss (a miss is the client's fault here, answered with an error
// code). The tables are process-wide; rows keep their addresses.
class ServerConfigTables {
 public:
  static constexpr const char* SKILL_PREFIX = "Skill";
  static constexpr const char* COINS_ITEM = "Item7001";
  static constexpr const char* DIAMONDS_ITEM = "Item7002";
  static constexpr const char* DEFAULT_SKILL = "Skill01";

  // Fills the tables from folder (<content>/bundles/gameconfigs) unless they
  // already hold that folder's tables. Nothing, or the reason.
  std::optional<std::string> Load(const std::filesystem::path& folder);

  const MetaItem* Item(std::string_view id) const;
  const MetaShopItem* ShopRow(std::string_view id) const;
  const MetaSkill* Skill(std::string_view id) const;
  // Every shop row, in table order.
  const std::vector<MetaShopItem>& ShopRows() const;
  // The first shop row that unlocks the item (unlock type item); null when none.
  const MetaShopItem* ShopRowUnlockingItem(std::string_view itemId) const;

  // 1 for the default skill, otherwise the number of level-up costs + 1.
  std::int64_t SkillMaxLevel(const MetaSkill& skill) const;
  // Chips from level to level + 1 (level >= 1, below the highest).
  std::int64_t SkillLevelUpCost(const MetaSkill& skill, std::int64_t level) const;

  // One drawn row per batch of the drop table, with the game's merge of
  // stackable items; nothing when there is no such table.
  std::optional<std::vector<StoreItem>> DrawDrop(std::string_view key) const;

  // Tests: forget the loaded folder and empty the tables, as in a new process.
  static void ResetForTests();

 private:
  void Index();

  std::map<std::string, const MetaItem*, std::less<>> mItems;
  std::map<std::string, const MetaShopItem*, std::less<>> mShopRows;
};

}  // namespace gs
