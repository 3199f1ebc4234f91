#pragma once

#include "engine/core/Component.h"

class IAttackableObject;

// The lifetime of a summoned creature: baseTime seconds of game time (plus up
// to ranAddMaxTime more when isRandomTime) after it appears, it takes a hit
// of LIFE_END_ATTACK from itself.
//
// Template fields: "isRandomTime", "baseTime", "ranAddMaxTime".
class SummonBuff : public eng::Component {
 public:
  static constexpr int LIFE_END_ATTACK = 1000;

  void OnTimeUp();

  void ReadFields(const eng::PrefabFields& fields) override;

  bool isRandomTime = false;
  float baseTime = 20.0f;
  float ranAddMaxTime = 0.0f;

 protected:
  void OnEnable() override;

 private:
  IAttackableObject* mTarget = nullptr;
};
