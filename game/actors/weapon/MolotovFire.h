#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"
#include "game/framework/QFRecyclableObject.h"

#include <array>
#include <string>

namespace eng {
class Collider2D;
class GameObject;
}  // namespace eng

// A fire patch. Each time it is taken from its pool it burns attackTime
// pulses, cooldown seconds of game time apart, the first in the frame it was
// placed (after its placer has set attacker and hitActorTag); each pulse hits
// every actor on the "Actor" layer tagged hitActorTag inside its own collider
// (at most 10) for attackValue, then it goes back to its pool.
//
// Template fields: "cooldown", "attackValue", "attackTime", "hitActorTag".
class MolotovFire : public QFRecyclableObject {
 public:
  static constexpr int HIT_BUFFER_SIZE = 10;

  void ReadFields(const eng::PrefabFields& fields) override;
  void Initialize() override;
  void OnRestore() override;

  // One pulse: the overlap query and its hits.
  void DoAttackLogic();

  float cooldown = 1.0f;
  int attackValue = 8;
  int attackTime = 5;
  std::string hitActorTag = "BadGuy";
  eng::Handle<eng::GameObject> attacker;
  int remainTime = 0;

 private:
  eng::Coroutine PulseLoop();

  std::string mTemplateTag = "BadGuy";
  eng::Handle<eng::Collider2D> mCollider;
  std::array<eng::Handle<eng::Collider2D>, HIT_BUFFER_SIZE> mHitTestResultArray;
};
