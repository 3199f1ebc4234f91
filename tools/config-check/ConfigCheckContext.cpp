/*
 * Turns the loaded configuration tables into lookup sets and collects what the checks report. The
 * constructor takes over the text source, language tables and skip list and builds the indexes
 * once; after that the checks ask through Has, PrefabPath and Room and write through Add. The ids
 * come from the global table instances, so those must be filled before a context is built. Once it
 * is built, only the list of findings changes.
 */
#include "tools/config-check/ConfigCheckContext.h"

#include <nlohmann/json.hpp>

#include "game/data/config/MetaActorAttributeFacade.h"
#include "game/data/config/MetaActorConfig.h"
#include "game/data/config/MetaBuildingTemplateConfig.h"
#include "game/data/config/MetaDialogueConfig.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/config/MetaItemDropConfig.h"
#include "game/data/config/MetaMissionItemConfig.h"
#include "game/data/config/MetaNpcConfig.h"
#include "game/data/config/MetaSceneGenerate.h"
#include "game/data/config/MetaSkillConfig.h"

ConfigCheckContext::ConfigCheckContext(const ConfigCodeNeeds& needs, MetaConfigLoader::TextSource source,
                                       std::filesystem::path resourcesDir, std::vector<Language> languages,
                                       std::set<std::string, std::less<>> skipped)
    : mNeeds(needs),
      mSource(std::move(source)),
      mResourcesDir(std::move(resourcesDir)),
      mLanguages(std::move(languages)),
      mSkipped(std::move(skipped)) {
  // Indexing waits for the constructor body because IndexPrefabPaths reads through mSource; the
  // source parameter has been moved from by then.
  IndexTables();
  IndexPrefabPaths();
}

// The sets collapse repeated ids, so an index tells whether an id exists, not how many rows carry
// it.
void ConfigCheckContext::IndexTables() {
  for (const MetaItem& item : MetaItemConfig::instance().itemList) mIds[IdKind::ITEM].insert(item.ID);
  for (const MetaShopItem& row : MetaItemConfig::instance().shopList) mIds[IdKind::SHOP_ROW].insert(row.ID);
  for (const MetaSkill& skill : MetaSkillConfig::instance().skillList) mIds[IdKind::SKILL].insert(skill.ID);
  for (const MetaActorInfo& actor : MetaActorConfig::instance().actorList) mIds[IdKind::ACTOR].insert(actor.ID);
  for (const MetaActorAttributeData& row : MetaActorAttributeFacade::instance().GetAllMetaList()) {
    mIds[IdKind::ACTOR_ATTRIBUTE].insert(row.metaID);
  }
  for (const MetaNpcInfo& npc : MetaNpcConfig::instance().npcList) mIds[IdKind::NPC].insert(npc.npcMetaID);
  for (const MetaDialogue& talk : MetaDialogueConfig::instance().dialogueList) mIds[IdKind::DIALOGUE].insert(talk.ID);
  for (const MetaMissionItem& item : MetaMissionItemConfig::instance().itemList) {
    mIds[IdKind::MISSION_ITEM].insert(item.ID);
  }
  for (const MetaSceneGenerateBuildingInfo& building : MetaSceneGenerate::instance().buildingList) {
    mIds[IdKind::BUILDING].insert(building.ID);
  }
  for (const MetaBuildingTemplate& plan : MetaBuildingTemplateConfig::instance().allMapInfoList) {
    mIds[IdKind::PLAN].insert(plan.name);
  }
  for (const MetaItemDropInfo& drop : MetaItemDropConfig::instance().dropList) mIds[IdKind::DROP_KEY].insert(drop.key);
  for (const MetaSubRoomInfo& room : MetaSceneGenerate::instance().roomList) {
    // Rows of one style and size pool into one group, which starts at zero: two "Lift" rows of
    // size 1 with weights 3 and 5 give "Lift_1" 2 pieces and a weightSum of 8.
    RoomGroup& group = mRooms[room.roomStyle + "_" + std::to_string(room.roomSize)];
    ++group.pieces;
    group.weightSum += room.weight;
  }
}

// MetaPrefabPath answers one name at a time; the list of every name comes
// from its text, which the loader has already accepted.
void ConfigCheckContext::IndexPrefabPaths() {
  const std::optional<std::string> text = Text("PrefabConfig.json");
  if (!text) return;
  // With exceptions turned off, malformed text gives a discarded value, and the index stays empty
  // instead of ending the run.
  const auto root = nlohmann::json::parse(*text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return;
  auto paths = root.find("PrefabPath");
  if (paths == root.end() || !paths->is_object()) return;
  for (const auto& [name, path] : paths->items()) {
    if (path.is_string()) mPrefabPaths.emplace(name, path.get<std::string>());
  }
  // Taking the ids from mPrefabPaths keeps Has and PrefabPath in step: a name whose path is not a
  // string is unknown to both.
  for (const auto& [name, path] : mPrefabPaths) mIds[IdKind::PREFAB_NAME].insert(name);
}

bool ConfigCheckContext::Has(IdKind kind, std::string_view id) const {
  auto it = mIds.find(kind);
  return it != mIds.end() && it->second.count(id) != 0;
}

// The pointer stays valid as long as the context, since the map is not changed after construction.
const std::string* ConfigCheckContext::PrefabPath(std::string_view name) const {
  auto it = mPrefabPaths.find(name);
  return it == mPrefabPaths.end() ? nullptr : &it->second;
}

const ConfigCheckContext::RoomGroup* ConfigCheckContext::Room(std::string_view style, int32_t size) const {
  // The key must be put together exactly as in IndexTables, or existing groups would look missing.
  auto it = mRooms.find(std::string(style) + "_" + std::to_string(size));
  return it == mRooms.end() ? nullptr : &it->second;
}

void ConfigCheckContext::Add(const char* category, std::string table, std::string row, std::string field,
                             std::string message) {
  if (IsSkipped(category)) return;
  mFindings.push_back({category, std::move(table), std::move(row), std::move(field), std::move(message)});
}
