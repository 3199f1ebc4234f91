#pragma once

#include "engine/core/Component.h"
#include "game/scenes/objects/SoundManger.h"

// Plays fx every time its object is enabled. Template field: "fx" (a member
// name of SoundManger::FX, default "NONE").
class SoundFxPlayOnEnable final : public eng::Component {
 public:
  SoundManger::FX fx = SoundManger::FX::NONE;

  void ReadFields(const eng::PrefabFields& fields) override;

 protected:
  void OnEnable() override;
};
