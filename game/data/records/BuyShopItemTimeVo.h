#pragma once

#include "game/data/records/IJsonSerializable.h"

#include <string>

// How often one shop item was bought in the current run.
class BuyShopItemTimeVo : public IJsonSerializable {
 public:
  static constexpr const char* KEY_SHOP_META_ID = "a";
  static constexpr const char* KEY_NUM = "b";

  Json ToJsonObject() const override;
  // A negative count is logged and reads as 0.
  void FromJsonObject(const Json& json) override;

  std::string shopMetaID;
  int num = 0;
};
