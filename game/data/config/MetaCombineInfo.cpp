/*
 * Reads an item id and its count from one JSON row through MetaJson.
 */
#include "game/data/config/MetaCombineInfo.h"

#include "game/data/config/MetaJson.h"

void MetaCombineInfo::Read(const MetaJson& reader, const nlohmann::ordered_json& row, MetaCombineInfo& out) {
  reader.Field(row, "metaID", out.metaID);
  reader.Field(row, "num", out.num);
}
