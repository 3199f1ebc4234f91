/*
 * Creates, saves and loads item stacks and hands each a uid and a sort index. Both come from
 * process-wide counters: the sort index follows the order of creation or loading and isn't saved,
 * while the uid is saved and has to stay unique. The item row is looked up lazily from the id.
 */
#include "game/data/records/ItemVo.h"

#include "engine/core/ProcessReset.h"
#include "game/data/config/MetaItemConfig.h"
#include "game/data/records/RecordJson.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFUUID.h"
#include "game/framework/QuillframeFacade.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace {

eng::ProcessResetHook gProcessReset(&ItemVo::ResetSortIndexForTests);

}  // namespace

ItemVo::ItemVo() : uid(QFUUID::instance().GetIntUID()) {}

std::shared_ptr<ItemVo> ItemVo::GetNewOne(const std::string& metaID) {
  auto vo = std::make_shared<ItemVo>();
  vo->metaID = metaID;
  vo->sortIndex = SORT_INDEX++;
  gProcessReset.Arm();
  // A skill chip has no row, so looking one up would only log an error; its durability stays 0.
  if (!metaID.starts_with(SKILL_META_ID_PREFIX)) {
    if (const MetaItem* row = vo->meta()) vo->durability = row->durability;
  }
  return vo;
}

void ItemVo::SetIsWear(bool value) {
  if (value == mIsWear) return;
  mIsWear = value;
  QuillframeFacade::NOTIFY().LaterBroadcast(NotifyConfig::PLAYER_VO_WEAR_ITEM_LIST_CHANGE);
}

const MetaItem* ItemVo::meta() const {
  // A failed lookup leaves null and is repeated on the next call. A row once found is kept, even
  // if metaID is changed afterwards.
  if (mMeta == nullptr) mMeta = MetaItemConfig::instance().GetMetaItemByID(metaID);
  return mMeta;
}

bool ItemVo::IsValid() const { return num > 0 && !metaID.empty() && durability >= 0; }

IJsonSerializable::Json ItemVo::ToJsonObject() const {
  Json json = RecordJson::NewObject(5);
  json[KEY_META_ID] = metaID;
  json[KEY_NUM] = num;
  json[KEY_DURABILITY] = durability;
  json[KEY_UID] = uid;
  json[KEY_IS_WEAR] = mIsWear;
  return json;
}

void ItemVo::FromJsonObject(const Json& json) {
  const RecordJson read("ItemVo");
  metaID = read.String(json, KEY_META_ID, "");
  num = read.Count(json, KEY_NUM, 0);
  durability = read.Count(json, KEY_DURABILITY, 0);
  constexpr int kMissing = std::numeric_limits<int>::min();
  const int saved = read.Int(json, KEY_UID, kMissing);
  if (saved > 0 && saved <= MAX_LOADED_UID) {
    uid = saved;
    // Keeps new ids clear of loaded ones: after a saved 500, GetIntUID must not hand out 500
    // again.
    QFUUID::instance().EnsureIntUIDAbove(saved);
  } else {
    if (saved != kMissing) read.LogBadValue(KEY_UID, "uid out of range");
    uid = QFUUID::instance().GetIntUID();
  }
  // Set directly rather than through SetIsWear, so loading announces no change.
  mIsWear = read.Bool(json, KEY_IS_WEAR, false);
  // Drops the row of the previous id, which meta() would otherwise go on returning.
  mMeta = nullptr;
  sortIndex = SORT_INDEX++;
  gProcessReset.Arm();
}
