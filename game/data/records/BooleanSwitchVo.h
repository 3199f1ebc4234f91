#pragma once

#include "game/data/records/IJsonSerializable.h"

#include <cstdint>

// 32 numbered on/off switches in one word; switch n is bit n mod 32, bit 0
// the least significant. A switch once set stays set.
class BooleanSwitchVo : public IJsonSerializable {
 public:
  static constexpr const char* KEY_SWITCH_TARGET = "a";
  static constexpr int SWITCH_NUM = 32;

  bool HasSwitch(int n) const;
  void SetSwitch(int n);

  Json ToJsonObject() const override;
  // A value that is not a 32-bit unsigned number is logged and reads as 0.
  void FromJsonObject(const Json& json) override;

  std::uint32_t switchTarget = 0;

 private:
  static std::uint32_t BitOf(int n);
};
