/*
 * Loads the game's configuration tables once per process and answers lookups on them for the
 * command handlers. The tables and the remembered folder are shared by the process and guarded by
 * one mutex while loading or resetting, whereas the id indexes belong to each object. Load must
 * succeed before the item and shop lookups find anything, because it also builds those indexes.
 * They hold pointers into the shared lists, so they are only good while those tables stay loaded.
 * Drawing a drop builds on the same item lookup to decide what stacks.
 */
#include "server/commands/ServerConfigTables.h"

#include "engine/core/ProcessReset.h"
#include "game/data/config/MetaConfigLoader.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/config/MetaItemDropConfig.h"
#include "game/data/config/MetaSkillConfig.h"

#include <mutex>

namespace gs {

namespace {

// Guards LOADED_FOLDER and the loading and emptying of the tables. The lookups do not take it.
std::mutex LOAD_MUTEX;
// Empty until a load has succeeded, and again after a failed load or a reset; an empty value
// differs from any folder, so the next Load reads the tables.
std::optional<std::filesystem::path> LOADED_FOLDER;

}  // namespace

std::optional<std::string> ServerConfigTables::Load(const std::filesystem::path& folder) {
  std::lock_guard lock(LOAD_MUTEX);
  // Brings different spellings of a folder to one form, so that "a/../b" and "b" do not cause a
  // second load.
  const std::filesystem::path wanted = std::filesystem::weakly_canonical(folder);
  if (LOADED_FOLDER != wanted) {
    // Called directly and not through ResetForTests, which would lock the mutex this function
    // already holds.
    MetaConfigLoader::ResetAllForTests();
    LOADED_FOLDER.reset();
    if (auto error = MetaConfigLoader::LoadTables(MetaConfigLoader::FromFolder(wanted))) {
      // A failed load may have filled some tables; emptying them again leaves no mixture behind,
      // and the folder stays forgotten so that a later call tries anew.
      MetaConfigLoader::ResetAllForTests();
      return "configuration tables in " + wanted.string() + ": " + *error;
    }
    LOADED_FOLDER = wanted;
    static eng::ProcessResetHook processReset(&ServerConfigTables::ResetForTests);
    processReset.Arm();
  }
  // Runs even when the folder was already loaded: the tables are shared, but a new object still
  // has empty maps.
  Index();
  return std::nullopt;
}

void ServerConfigTables::ResetForTests() {
  std::lock_guard lock(LOAD_MUTEX);
  MetaConfigLoader::ResetAllForTests();
  LOADED_FOLDER.reset();
}

// Clears first, so that a second Load leaves no pointers from the previous index. With emplace the
// first row of a repeated id wins.
void ServerConfigTables::Index() {
  mItems.clear();
  mShopRows.clear();
  for (const MetaItem& item : MetaItemConfig::instance().itemList) mItems.emplace(item.ID, &item);
  for (const MetaShopItem& row : MetaItemConfig::instance().shopList) mShopRows.emplace(row.ID, &row);
}

const MetaItem* ServerConfigTables::Item(std::string_view id) const {
  auto it = mItems.find(id);
  return it == mItems.end() ? nullptr : it->second;
}

const MetaShopItem* ServerConfigTables::ShopRow(std::string_view id) const {
  auto it = mShopRows.find(id);
  return it == mShopRows.end() ? nullptr : it->second;
}

const MetaSkill* ServerConfigTables::Skill(std::string_view id) const {
  return MetaSkillConfig::instance().GetSkillMeta(id);
}

const std::vector<MetaShopItem>& ServerConfigTables::ShopRows() const { return MetaItemConfig::instance().shopList; }

// Walks the rows in table order, so with several matches the earliest one is returned.
const MetaShopItem* ServerConfigTables::ShopRowUnlockingItem(std::string_view itemId) const {
  for (const MetaShopItem& row : ShopRows()) {
    if (row.unlockType == MetaShopItem::UNLOCK_TYPE_ITEM && row.unlockMetaID == itemId) return &row;
  }
  return nullptr;
}

std::int64_t ServerConfigTables::SkillMaxLevel(const MetaSkill& skill) const {
  return MetaSkillConfig::instance().GetSkillMaxLevel(skill.ID);
}

std::int64_t ServerConfigTables::SkillLevelUpCost(const MetaSkill& skill, std::int64_t level) const {
  return MetaSkillConfig::instance().GetLevelUpChipCost(skill.ID, static_cast<int32_t>(level));
}

// Rolls the table's batches and gathers the rows into stacks. With draws A 2, B 1, A 3 the result
// is A 5, B 1 if A can be stacked, otherwise three separate entries in draw order.
std::optional<std::vector<StoreItem>> ServerConfigTables::DrawDrop(std::string_view key) const {
  const MetaItemDropInfo* table = MetaItemDropConfig::instance().GetDropInfo(key);
  if (!table) return std::nullopt;
  std::vector<StoreItem> stacks;
  for (const MetaItemDropBatch* row : table->DrawBatchRows()) {
    const MetaItem* item = Item(row->itemID);
    // An id without an item row counts as not stackable and gets an entry of its own.
    const bool merges = item && MetaItemConfig::IsItemCanOverlay(*item);
    // Looked up anew for each row, because emplace_back may move the vector's elements and leave
    // an older pointer dangling.
    StoreItem* target = nullptr;
    if (merges) {
      for (StoreItem& stack : stacks) {
        if (stack.id == row->itemID) target = &stack;
      }
    }
    // A new stack starts at 0, so the line below adds the amount the same way for new and existing
    // stacks.
    if (!target) target = &stacks.emplace_back(StoreItem{row->itemID, 0});
    target->num += row->num;
  }
  return stacks;
}

}  // namespace gs
