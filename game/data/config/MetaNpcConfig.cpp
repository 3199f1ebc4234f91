/*
 * Loads the NPC rows, each with its nested trade and favourite lists, and finds one by npcMetaID.
 * Initialize reads the rows first and then indexes them by position; GetNpcInfo looks up the
 * position and returns a pointer into npcList.
 */
#include "game/data/config/MetaNpcConfig.h"

#include "engine/core/Log.h"
#include "game/data/config/MetaJson.h"

namespace {

constexpr const char* TABLE = "NpcInfoConfig";

void ReadTradeItem(const MetaJson& reader, const MetaJson::Json& row, MetaNpcTradeItemInfo& out) {
  reader.Field(row, "metaID", out.metaID);
  reader.Field(row, "num", out.num);
  reader.Field(row, "relationship", out.relationship);
}

void ReadFavoriteItem(const MetaJson& reader, const MetaJson::Json& row, MetaFavoriteItemInfo& out) {
  reader.Field(row, "metaID", out.metaID);
  reader.Field(row, "extraAddNum", out.extraAddNum);
}

// The two nested lists are optional: a row without tradeItemList loads with an empty stock, while
// a list entry that is not an object stops the load.
void ReadNpc(const MetaJson& reader, const MetaJson::Json& row, MetaNpcInfo& out) {
  reader.Field(row, "npcMetaID", out.npcMetaID);
  reader.List(row, "tradeItemList", out.tradeItemList, ReadTradeItem);
  reader.List(row, "favoriteItemList", out.favoriteItemList, ReadFavoriteItem);
  reader.Field(row, "dialogueID", out.dialogueID);
  reader.Field(row, "missionItemID", out.missionItemID);
}

}  // namespace

void MetaNpcConfig::Initialize(std::string_view jsonText) {
  LoadOnce(TABLE, [&] {
    const MetaJson::Json root = MetaJson::ParseRoot(jsonText, TABLE);
    const MetaJson reader(TABLE);

    // Built aside and moved in at the end, so a failed load leaves the table empty.
    std::vector<MetaNpcInfo> npcs;
    reader.RootList(root, "npcList", npcs, ReadNpc);
    std::map<std::string, std::size_t, std::less<>> dic;
    // Positions are taken from the finished list, so the third row's id maps to 2; sorting npcs
    // after this step would make the map point at the wrong rows.
    for (std::size_t i = 0; i < npcs.size(); ++i) reader.AddUnique(dic, npcs[i].npcMetaID, i);

    npcList = std::move(npcs);
    mNpcDic = std::move(dic);
  });
}

const MetaNpcInfo* MetaNpcConfig::GetNpcInfo(std::string_view npcMetaID) const {
  if (auto it = mNpcDic.find(npcMetaID); it != mNpcDic.end()) return &npcList[it->second];
  eng::Log::Error("Can't find meta npc info with id: " + std::string(npcMetaID));
  return nullptr;
}
