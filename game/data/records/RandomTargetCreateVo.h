#pragma once

#include "game/data/records/BuildingStuffVoBasic.h"

#include <memory>

#include <string>

// A spawn point whose object template was drawn at random when it first
// appeared, kept so that a revisit shows the same one.
class RandomTargetCreateVo : public BuildingStuffVoBasic {
 public:
  static constexpr const char* KEY_TARGET_PREFAB_ID = "ranCr_a";

  void SubToJsonObject(Json& json) const override;
  void SubFromJsonObject(const Json& json) override;
  const char* GetVoClassName() const override;
  std::shared_ptr<BuildingStuffVoBasic> Clone() const override;

  std::string targetPrefabID;
};
