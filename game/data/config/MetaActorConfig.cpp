/*
 * Parses the actor table's JSON into rows and answers lookups by ID. Initialize runs inside
 * LoadOnce and reads each row through ReadActor, so it has to succeed before GetActorInfo can find
 * anything. A lookup walks the vector, and the pointer it returns points into actorList itself.
 */
#include "game/data/config/MetaActorConfig.h"

#include "engine/core/Log.h"
#include "game/data/config/MetaJson.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* TABLE = "ActorConfig";

void ReadActor(const MetaJson& reader, const MetaJson::Json& row, MetaActorInfo& out) {
  reader.Field(row, "ID", out.ID);
  reader.Field(row, "prefabID", out.prefabID);
  reader.Field(row, "enemyValue", out.enemyValue);
  reader.Field(row, "blood", out.blood);
  reader.Field(row, "attack", out.attack);
  reader.Field(row, "dropChestPercent", out.dropChestPercent);
  reader.Field(row, "dropMissionItemID", out.dropMissionItemID);
}

}  // namespace

void MetaActorConfig::Initialize(std::string_view jsonText) {
  LoadOnce(TABLE, [&] {
    const MetaJson::Json root = MetaJson::ParseRoot(jsonText, TABLE);
    const MetaJson reader(TABLE);
    std::vector<MetaActorInfo> actors;
    reader.RootList(root, "actorList", actors, ReadActor);
    // Moved in only after the last read that can throw, so a failed load leaves the table empty.
    actorList = std::move(actors);
  });
}

const MetaActorInfo* MetaActorConfig::GetActorInfo(std::string_view id) const {
  auto it = std::find_if(actorList.begin(), actorList.end(), [&](const MetaActorInfo& row) { return row.ID == id; });
  if (it != actorList.end()) return &*it;
  eng::Log::Error("Can't get actor meta info with ID: " + std::string(id));
  return nullptr;
}
