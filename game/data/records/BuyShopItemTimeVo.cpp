/*
 * Saves a shop item's id with its purchase count. A record without a count reads as 0, the same as
 * an item not yet bought.
 */
#include "game/data/records/BuyShopItemTimeVo.h"

#include "game/data/records/RecordJson.h"

#include <nlohmann/json.hpp>

IJsonSerializable::Json BuyShopItemTimeVo::ToJsonObject() const {
  Json json = Json::object();
  json[KEY_SHOP_META_ID] = shopMetaID;
  json[KEY_NUM] = num;
  return json;
}

void BuyShopItemTimeVo::FromJsonObject(const Json& json) {
  const RecordJson read("BuyShopItemTimeVo");
  shopMetaID = read.String(json, KEY_SHOP_META_ID, "");
  num = read.Count(json, KEY_NUM, 0);
}
