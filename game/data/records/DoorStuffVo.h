/*
 * Declares the saved state of a door, which the base class writes and reads through the Sub
 * overrides.
 */
#pragma once

#include "game/data/records/BuildingStuffVoBasic.h"

#include <memory>

// A door.
class DoorStuffVo : public BuildingStuffVoBasic {
 public:
  // The prefix keeps these keys apart from the base members in the same JSON object.
  static constexpr const char* KEY_BLOOD = "dVo_a";
  static constexpr const char* KEY_IS_OPEN = "dVo_b";

  void SubToJsonObject(Json& json) const override;
  void SubFromJsonObject(const Json& json) override;
  const char* GetVoClassName() const override;
  std::shared_ptr<BuildingStuffVoBasic> Clone() const override;

  int blood = 0;  // remaining strength; 0 or below is a broken door
  bool isOpen = false;
};
