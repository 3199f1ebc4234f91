#pragma once

#include "game/data/records/BuildingStuffVoBasic.h"

#include <memory>

#include <string>

// A mission item lying in a building.
class MissionItemVo : public BuildingStuffVoBasic {
 public:
  static constexpr const char* KEY_META_ID = "mission_a";

  void SubToJsonObject(Json& json) const override;
  void SubFromJsonObject(const Json& json) override;
  const char* GetVoClassName() const override;
  std::shared_ptr<BuildingStuffVoBasic> Clone() const override;

  std::string metaID;  // mission item id
};
