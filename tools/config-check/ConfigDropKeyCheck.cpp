/*
 * Builds the drop keys the game will ask for and reports those without a table, then looks for
 * batches that carry no weight. Run pairs each loaded building with the chest and zombie kinds
 * from the needs, adds the NPC ids and the fixed keys, and passes them all to Expect. Everything
 * goes into the shared context, which drops findings of skipped categories.
 */
#include "tools/config-check/ConfigDropKeyCheck.h"

#include <map>
#include <string>
#include <vector>

#include "game/data/config/MetaItemDropConfig.h"
#include "game/data/config/MetaNpcConfig.h"
#include "game/data/config/MetaSceneGenerate.h"
#include "tools/config-check/ConfigCheckContext.h"
#include "tools/config-check/ConfigCodeNeeds.h"

namespace {

constexpr const char* TABLE = "ItemDropConfig";

// The reason is placed before " draw it" in the message, so it should name who draws, as in "Box1
// chests in buildings of type Street".
void Expect(ConfigCheckContext& context, const std::string& key, const std::string& why) {
  if (context.Has(ConfigCheckContext::IdKind::DROP_KEY, key)) return;
  context.Add(ConfigFinding::DROP_KEY, TABLE, key, "key", "no drop table with this key; " + why + " draw it");
}

}  // namespace

void ConfigDropKeyCheck::Run(ConfigCheckContext& context) {
  const ConfigCodeNeeds& needs = context.needs();
  for (const MetaSceneGenerateBuildingInfo& building : MetaSceneGenerate::instance().buildingList) {
    for (const std::string& kind : needs.chestKinds) {
      Expect(context, building.ID + "_" + kind, kind + " chests in buildings of type " + building.ID);
    }
    for (const std::string& kind : needs.zombieDropKinds) {
      Expect(context, building.ID + "_" + kind,
             "dead zombies of drop kind " + kind + " in buildings of type " + building.ID);
    }
  }
  for (const MetaNpcInfo& npc : MetaNpcConfig::instance().npcList) {
    Expect(context, npc.npcMetaID, "the chests that dead NPCs of this kind leave");
  }
  for (const ConfigCodeNeeds::Named& key : needs.dropKeys) Expect(context, key.id, key.why);
  CheckBatchWeights(context);
}

// A batch whose weights are all 0 always gives its first row: certainly a slip.
void ConfigDropKeyCheck::CheckBatchWeights(ConfigCheckContext& context) {
  for (const MetaItemDropInfo& drop : MetaItemDropConfig::instance().dropList) {
    std::vector<int32_t> batches;  // in the order of their first row
    std::map<int32_t, int64_t> sums;
    for (const MetaItemDropBatch& row : drop.dropInfo) {
      // try_emplace adds only on the first row of a batch, so a batch is listed once even when its
      // rows are scattered.
      auto [it, added] = sums.try_emplace(row.batch, 0);
      if (added) batches.push_back(row.batch);
      it->second += row.weight;
    }
    for (int32_t batch : batches) {
      // One positive weight is enough among zeros: 0 and 5 pass, 0 and 0 are reported. A table
      // without rows has no batches and gives no finding here.
      if (sums[batch] > 0) continue;
      context.Add(
          ConfigFinding::WEIGHT, TABLE, drop.key, "dropInfo",
          "the rows of batch " + std::to_string(batch) + " weigh 0 in all; the draw always gives its first row");
    }
  }
}
