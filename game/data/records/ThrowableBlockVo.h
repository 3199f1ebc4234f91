#pragma once

#include "game/data/records/BuildingStuffVoBasic.h"

#include <memory>

// A block the player placed: a road block or a spike trap.
class ThrowableBlockVo : public BuildingStuffVoBasic {
 public:
  static constexpr const char* KEY_BLOOD = "trV_a";

  void SubToJsonObject(Json& json) const override;
  void SubFromJsonObject(const Json& json) override;
  const char* GetVoClassName() const override;
  std::shared_ptr<BuildingStuffVoBasic> Clone() const override;

  int blood = 0;  // strength left of a road block, stabs left of a spike trap
};
