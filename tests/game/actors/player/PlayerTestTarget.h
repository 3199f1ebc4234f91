#pragma once

#include "engine/core/Component.h"
#include "game/data/rules/HitInfoData.h"
#include "game/data/rules/IAttackableObject.h"

#include <memory>
#include <vector>

// A stand-in enemy: takes the damage of every hit and keeps the hits.
class PlayerTestTarget final : public eng::Component, public IAttackableObject {
 public:
  void OnReceiveHitInfo(const std::shared_ptr<HitInfoData>& hit) override {
    hits.push_back(hit);
    blood -= hit->attackValue;
  }
  bool IsDead() override { return blood <= 0; }
  eng::GameObject* target() override { return &gameObject(); }

  int blood = 100;
  std::vector<std::shared_ptr<HitInfoData>> hits;
};
