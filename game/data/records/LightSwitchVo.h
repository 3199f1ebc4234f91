/*
 * Declares a building-stuff record with an on flag and a working flag, which plugs into its base
 * class by overriding the steps for saving, loading, naming and cloning.
 */
#pragma once

#include "game/data/records/BuildingStuffVoBasic.h"

#include <memory>

// A light switch.
class LightSwitchVo : public BuildingStuffVoBasic {
 public:
  static constexpr const char* KEY_IS_ON = "lightVo_a";
  static constexpr const char* KEY_IS_WORKING = "lightVo_b";

  void SubToJsonObject(Json& json) const override;
  void SubFromJsonObject(const Json& json) override;
  const char* GetVoClassName() const override;
  std::shared_ptr<BuildingStuffVoBasic> Clone() const override;

  bool isOn = false;
  bool isWorking = false;  // the light works at all
};
