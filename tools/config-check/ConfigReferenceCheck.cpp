/*
 * Looks up ids that config tables name in the tables that should hold them, and adds a REFERENCE
 * finding to the context for an id without a row. Run goes through the tables one group at a time;
 * the check functions read the config singletons and pass their ids to Expect or ExpectCombine,
 * which ask the context whether the id is known. CheckCodeNeeds works from the other end: it
 * starts from ids the game's code relies on and asks whether a row exists. The context is the
 * state the functions share, and a finding does not end the walk, so one run can report many. No
 * check builds on another's result, so their order decides just the order in which findings are
 * added.
 */
#include "tools/config-check/ConfigReferenceCheck.h"

#include <string>
#include <vector>

#include "game/data/config/MetaActorConfig.h"
#include "game/data/config/MetaDialogueConfig.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/config/MetaItemDropConfig.h"
#include "game/data/config/MetaMissionItemConfig.h"
#include "game/data/config/MetaNpcConfig.h"
#include "game/data/config/MetaSceneGenerate.h"
#include "game/data/config/MetaWorkshopConfig.h"
#include "tools/config-check/ConfigCheckContext.h"
#include "tools/config-check/ConfigCodeNeeds.h"

namespace {

using IdKind = ConfigCheckContext::IdKind;

// Treasure boxes opened between runs hand out skills as well as items.
constexpr const char* SKILL_GIVING_DROP_KEY = "NewOutChestDrop";

// Gives the words that follow "no" in a finding, so each text has to read well there: ITEM with id
// "x" ends up as: no item "x".
const char* KindName(IdKind kind) {
  switch (kind) {
    case IdKind::ITEM:
      return "item";
    case IdKind::SHOP_ROW:
      return "shop row";
    case IdKind::SKILL:
      return "skill";
    case IdKind::ACTOR:
      return "actor";
    case IdKind::ACTOR_ATTRIBUTE:
      return "actor attribute row";
    case IdKind::NPC:
      return "NPC";
    case IdKind::DIALOGUE:
      return "talk";
    case IdKind::MISSION_ITEM:
      return "mission item";
    case IdKind::BUILDING:
      return "building kind";
    case IdKind::PLAN:
      return "floor plan";
    case IdKind::DROP_KEY:
      return "drop table";
    case IdKind::PREFAB_NAME:
      return "object template name in PrefabConfig";
  }
  // The switch has no default, so a kind without a case of its own falls through to this general
  // word instead of running off the end of the function.
  return "row";
}

// Builds the field name shown in a finding. Indexed("dropInfo", 2, "itemID") gives
// dropInfo[2].itemID, and without a member Indexed("enemyIDList", 0) gives enemyIDList[0]. The
// index counts from 0, as in the loaded list.
std::string Indexed(const std::string& list, std::size_t index, const char* member = nullptr) {
  std::string field = list + "[" + std::to_string(index) + "]";
  if (member) field += std::string(".") + member;
  return field;
}

// A finding when id names no row; empty ids are left to the caller.
void Expect(ConfigCheckContext& context, IdKind kind, const std::string& id, const char* table, const std::string& row,
            const std::string& field) {
  // Has decides alone; an empty id gets no special treatment here, which is why callers with an
  // optional field test it for empty first.
  if (context.Has(kind, id)) return;
  context.Add(ConfigFinding::REFERENCE, table, row, field, std::string("no ") + KindName(kind) + " \"" + id + "\"");
}

// Checks the metaID of each entry in a recipe or content list against the items. An empty list
// yields no finding, while an entry with an empty metaID is looked up like the others.
void ExpectCombine(ConfigCheckContext& context, const std::vector<MetaCombineInfo>& list, const char* table,
                   const std::string& row, const std::string& listName) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    Expect(context, IdKind::ITEM, list[i].metaID, table, row, Indexed(listName, i, "metaID"));
  }
}

void ExpectNeeded(ConfigCheckContext& context, IdKind kind, const std::vector<ConfigCodeNeeds::Named>& needs,
                  const char* table, const char* keyField) {
  for (const auto& need : needs) {
    if (context.Has(kind, need.id)) continue;
    context.Add(ConfigFinding::REFERENCE, table, need.id, keyField,
                std::string("no ") + KindName(kind) + " with this id; the game names it for " + need.why);
  }
}

}  // namespace

// Entry point. Each step depends on the context and the config singletons but not on an earlier
// step, so a new check can go anywhere in this list.
void ConfigReferenceCheck::Run(ConfigCheckContext& context) {
  CheckItemTable(context);
  CheckDropTable(context);
  CheckActorTable(context);
  CheckSceneTable(context);
  CheckWorkshopTable(context);
  CheckTalksNpcsAndMissions(context);
  CheckCodeNeeds(context);
}

// Covers both lists of MetaItemConfig. Items and shop rows are reported under the same table name,
// so the field name is what tells the two apart when their ids look alike.
void ConfigReferenceCheck::CheckItemTable(ConfigCheckContext& context) {
  constexpr const char* TABLE = "ItemConfig";
  for (const MetaItem& item : MetaItemConfig::instance().itemList) {
    ExpectCombine(context, item.itemCost, TABLE, item.ID, "itemCost");
    ExpectCombine(context, item.boxItemInfo, TABLE, item.ID, "boxItemInfo");
  }
  for (const MetaShopItem& row : MetaItemConfig::instance().shopList) {
    ExpectCombine(context, row.gainItemList, TABLE, row.ID, "gainItemList");
    // unlockMetaID is an item id just for this unlock type. For other types it means something
    // else, so looking it up among the items would give false findings.
    if (row.unlockType == MetaShopItem::UNLOCK_TYPE_ITEM) {
      Expect(context, IdKind::ITEM, row.unlockMetaID, TABLE, row.ID, "unlockMetaID");
    }
  }
}

void ConfigReferenceCheck::CheckDropTable(ConfigCheckContext& context) {
  for (const MetaItemDropInfo& drop : MetaItemDropConfig::instance().dropList) {
    // Computed once per table, since the key is the same for all of its entries.
    const bool skillsToo = drop.key == SKILL_GIVING_DROP_KEY;
    for (std::size_t i = 0; i < drop.dropInfo.size(); ++i) {
      const std::string& id = drop.dropInfo[i].itemID;
      // A skill id settles the entry for this one drop table. An id that is neither skill nor item
      // goes on to Expect and is reported as a missing item, because ITEM is the kind asked for
      // last.
      if (skillsToo && context.Has(IdKind::SKILL, id)) continue;
      Expect(context, IdKind::ITEM, id, "ItemDropConfig", drop.key, Indexed("dropInfo", i, "itemID"));
    }
  }
}

// An actor's own ID must have an attribute row, and its prefabID must be a listed template name.
void ConfigReferenceCheck::CheckActorTable(ConfigCheckContext& context) {
  constexpr const char* TABLE = "ActorConfig";
  for (const MetaActorInfo& actor : MetaActorConfig::instance().actorList) {
    // The holders read the attribute row of every actor when they start.
    Expect(context, IdKind::ACTOR_ATTRIBUTE, actor.ID, TABLE, actor.ID, "ID");
    Expect(context, IdKind::PREFAB_NAME, actor.prefabID, TABLE, actor.ID, "prefabID");
    // The mission item is optional: an empty field means the actor names none, and it must not
    // reach Expect.
    if (!actor.dropMissionItemID.empty()) {
      Expect(context, IdKind::MISSION_ITEM, actor.dropMissionItemID, TABLE, actor.ID, "dropMissionItemID");
    }
  }
}

// Rooms are checked for their templates, buildings for enemies, drops and floor plans.
void ConfigReferenceCheck::CheckSceneTable(ConfigCheckContext& context) {
  constexpr const char* TABLE = "SceneGenerateConfig";
  const MetaSceneGenerate& scene = MetaSceneGenerate::instance();
  for (const MetaSubRoomInfo& room : scene.roomList) {
    // The prefabID serves both as the value checked and as the row name in the finding.
    Expect(context, IdKind::PREFAB_NAME, room.prefabID, TABLE, room.prefabID, "prefabID");
  }
  for (const MetaSceneGenerateBuildingInfo& building : scene.buildingList) {
    // Enemy and drop ids are checked before the street is skipped below, so a street's lists are
    // covered too; moving the skip up would lose them.
    for (std::size_t i = 0; i < building.enemyIDList.size(); ++i) {
      Expect(context, IdKind::ACTOR, building.enemyIDList[i], TABLE, building.ID, Indexed("enemyIDList", i));
    }
    for (std::size_t i = 0; i < building.dropItemList.size(); ++i) {
      Expect(context, IdKind::ITEM, building.dropItemList[i], TABLE, building.ID, Indexed("dropItemList", i));
    }
    // A street only spends the drawn entry's zombie budget; its key is never built.
    if (building.ID == context.needs().streetBuildingID) continue;
    for (std::size_t i = 0; i < building.buildingTemplateList.size(); ++i) {
      const MetaSceneGenerateBuildingTemplateInfo& entry = building.buildingTemplateList[i];
      // A random entry's key is not held against the floor plans; just the entries that name a
      // fixed plan are.
      if (entry.IsRandom()) continue;
      Expect(context, IdKind::PLAN, entry.key, TABLE, building.ID, Indexed("buildingTemplateList", i, "key"));
    }
  }
}

void ConfigReferenceCheck::CheckWorkshopTable(ConfigCheckContext& context) {
  for (const MetaWorkShopLevelInfo& level : MetaWorkshopConfig::instance().levelupInfoList) {
    // The row name joins type and level, so a row with type Bed and level 2 is reported as "Bed
    // level 2".
    ExpectCombine(context, level.itemCost, "WorkshopConfig", level.type + " level " + std::to_string(level.level),
                  "itemCost");
  }
}

// Follows the links between talks, NPCs and mission items: a talk can name a mission item, an NPC
// a talk and a mission item, and a mission item a trade item and a talk.
void ConfigReferenceCheck::CheckTalksNpcsAndMissions(ConfigCheckContext& context) {
  for (const MetaDialogue& talk : MetaDialogueConfig::instance().dialogueList) {
    // finishActionArg is read as a mission item id for this action alone; with another action the
    // argument is left unchecked.
    if (talk.finishAction == "popMissionTrade") {
      Expect(context, IdKind::MISSION_ITEM, talk.finishActionArg, "DialogueConfig", talk.ID, "finishActionArg");
    }
  }
  constexpr const char* NPC_TABLE = "NpcInfoConfig";
  for (const MetaNpcInfo& npc : MetaNpcConfig::instance().npcList) {
    const std::string& id = npc.npcMetaID;
    // The NPC's id is also its actor row and its object template's name.
    Expect(context, IdKind::ACTOR, id, NPC_TABLE, id, "npcMetaID");
    Expect(context, IdKind::PREFAB_NAME, id, NPC_TABLE, id, "npcMetaID");
    for (std::size_t i = 0; i < npc.tradeItemList.size(); ++i) {
      Expect(context, IdKind::ITEM, npc.tradeItemList[i].metaID, NPC_TABLE, id, Indexed("tradeItemList", i, "metaID"));
    }
    for (std::size_t i = 0; i < npc.favoriteItemList.size(); ++i) {
      Expect(context, IdKind::ITEM, npc.favoriteItemList[i].metaID, NPC_TABLE, id,
             Indexed("favoriteItemList", i, "metaID"));
    }
    // An NPC may have no talk and no mission item, so both fields are looked up when filled in.
    // The npcMetaID above has no such exemption.
    if (!npc.dialogueID.empty()) Expect(context, IdKind::DIALOGUE, npc.dialogueID, NPC_TABLE, id, "dialogueID");
    if (!npc.missionItemID.empty()) {
      Expect(context, IdKind::MISSION_ITEM, npc.missionItemID, NPC_TABLE, id, "missionItemID");
    }
  }
  for (const MetaMissionItem& item : MetaMissionItemConfig::instance().itemList) {
    // Both links of a mission item are optional and tested apart, so a row may have a trade, a
    // talk, both or neither.
    if (!item.tradeItemID.empty())
      Expect(context, IdKind::ITEM, item.tradeItemID, "MissionItemConfig", item.ID, "tradeItemID");
    if (!item.triggerDialougeID.empty()) {
      Expect(context, IdKind::DIALOGUE, item.triggerDialougeID, "MissionItemConfig", item.ID, "triggerDialougeID");
    }
  }
}

// Pairs each list of needed ids with the kind to look up and with the table and key column where
// the row has to be added. A new list in ConfigCodeNeeds needs its own line here to be checked.
void ConfigReferenceCheck::CheckCodeNeeds(ConfigCheckContext& context) {
  const ConfigCodeNeeds& needs = context.needs();
  ExpectNeeded(context, IdKind::ITEM, needs.items, "ItemConfig", "ID");
  ExpectNeeded(context, IdKind::SHOP_ROW, needs.shopRows, "ItemConfig", "ID");
  ExpectNeeded(context, IdKind::SKILL, needs.skills, "SkillConfig", "ID");
  ExpectNeeded(context, IdKind::ACTOR, needs.actors, "ActorConfig", "ID");
  ExpectNeeded(context, IdKind::NPC, needs.npcs, "NpcInfoConfig", "npcMetaID");
  ExpectNeeded(context, IdKind::DIALOGUE, needs.dialogues, "DialogueConfig", "ID");
  ExpectNeeded(context, IdKind::MISSION_ITEM, needs.missionItems, "MissionItemConfig", "ID");
  ExpectNeeded(context, IdKind::BUILDING, needs.buildings, "SceneGenerateConfig", "ID");
  ExpectNeeded(context, IdKind::PREFAB_NAME, needs.prefabNames, "PrefabConfig", "PrefabPath");
  // These entries are kept in a list of their own, so the loop repeats what ExpectNeeded does for
  // BUILDING, with the same wording.
  for (const auto& building : needs.typedBuildings) {
    if (context.Has(IdKind::BUILDING, building.id)) continue;
    context.Add(ConfigFinding::REFERENCE, "SceneGenerateConfig", building.id, "ID",
                "no building kind with this id; the game names it for " + building.why);
  }
}
