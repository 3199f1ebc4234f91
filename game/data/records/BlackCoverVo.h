#pragma once

#include "game/data/records/BuildingStuffVoBasic.h"

#include <memory>

// The cover over an unexplored area of a building.
class BlackCoverVo : public BuildingStuffVoBasic {
 public:
  static constexpr const char* KEY_IS_HIDE = "bCover_a";

  void SubToJsonObject(Json& json) const override;
  void SubFromJsonObject(const Json& json) override;
  const char* GetVoClassName() const override;
  std::shared_ptr<BuildingStuffVoBasic> Clone() const override;

  bool isHide = false;  // the cover has been lifted
};
