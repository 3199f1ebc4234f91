#pragma once

#include "game/data/records/BuildingStuffVoBasic.h"

#include <memory>

// A zombie, NPC or map boss.
class ActorVo : public BuildingStuffVoBasic {
 public:
  static constexpr const char* KEY_BLOOD = "actor_a";

  // blood = max(0, blood - |n|). No event.
  void SubBlood(int n);

  void SubToJsonObject(Json& json) const override;
  void SubFromJsonObject(const Json& json) override;
  const char* GetVoClassName() const override;
  std::shared_ptr<BuildingStuffVoBasic> Clone() const override;

  int blood = 0;
};
